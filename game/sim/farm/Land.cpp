// A backyard plot.
#include "game/sim/farm/Land.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/UiLinks.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/sim/SimHooks.h"
#include "game/ui/feedback/Tips.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/ui/PlaySound.h"
#include "game/sim/rooms/TapTargets.h"
#include "game/ui/feedback/EarnFx.h"

namespace game {

// Runs one plot from planting to harvest against a stored deadline instead of a countdown. A tap
// goes through Btn_OnSeed to the yard, which later calls Seed with the chosen crop, or On_SeedEnd
// on cancel. Seed saves the record, Update rechecks the clock about once a second until the crop
// is ripe, and OnReap or OnSteal empties the plot. OnInit has to run first, since it sets the
// storage key and the yard link. The icon and bar are drawn from crop and span, so both must be
// current before ChooseIcon or ShowSlider is called.
LK_REGISTER_COMPONENT(Land);

namespace {
constexpr const char* kGuide = "Backyard";
constexpr int kGuideRipeStep = 14;

Crop* CropModel() { return DataManager::HasModle("Crop") ? DataManager::GetModle<Crop>() : nullptr; }

// Drops the fraction, so 0.9 seconds left gives 0, which Stage takes as ripe.
int WholeSeconds(engine::TimeSpan s) { return static_cast<int>(s.Ticks() / engine::TimeSpan::kTicksPerSecond); }
}  // namespace

const char* Land::StateName(State s) {
    switch (s) {
        case State::Seed: return "Seed";
        case State::Grow: return "Grow";
        case State::Reap: return "Reap";
        case State::Seeding: return "Seeding";
    }
    return "Seed";
}

// The halfway point uses integer division: for a ripeTime of 100, 51 seconds left is stage 0, 50
// is stage 1 and 0 is stage 2. For a ripeTime of 5 the half is 2.
int Land::Stage(int ripeTime, int secondsLeft) {
    if (secondsLeft <= 0) return 2;
    return ripeTime / 2 >= secondsLeft ? 1 : 0;
}

std::string Land::SpanText(engine::TimeSpan left) {
    if (left.Ticks() < 0) left = engine::TimeSpan(0);
    // Crops of several hours show their hours too: "53:15" for 2 h 53 min would read as under an hour.
    const std::int64_t hours = left.Ticks() / engine::TimeSpan::kTicksPerHour;
    // A span of 3725 seconds gives "1:02:05", one of 59 seconds gives "00:59", and an overdue one
    // was raised to zero above and gives "00:00".
    char buf[32];
    if (hours > 0) std::snprintf(buf, sizeof buf, "%lld:%02d:%02d", static_cast<long long>(hours), left.Minutes(), left.Seconds());
    else std::snprintf(buf, sizeof buf, "%02d:%02d", left.Minutes(), left.Seconds());
    return buf;
}

void Land::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    uilinks::LinkList(f, ctx, "stateObjs", stateObjs);
    uilinks::Link(f, ctx, "sliderObj", sliderObj);
    uilinks::Link(f, ctx, "sliderImg", sliderImg);
    uilinks::Link(f, ctx, "sliderTxt", sliderTxt);
    uilinks::Link(f, ctx, "icon", icon);
    uilinks::Link(f, ctx, "reapButton", reapButton);
    plotSprite = f.value("plotSprite", plotSprite);
    lockedSprite = f.value("lockedSprite", lockedSprite);
}

void Land::Awake() {
    land = gameObject()->GetComponent<engine::Image>();
    engine::Ref<Land> self(this);
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->onClick.Add([self] {
            if (self) self->Btn_OnSeed();
        });
    if (auto* b = reapButton.get()) {
        b->onClick.Add([self] {
            if (self) self->OnReap();
        });
        TapTargets::Mark(b->gameObject(), TapTargets::kArea);
    }
}

void Land::OnInit(int index, BackyardFarm* owner) {
    landIndex = index;
    backyard = owner;
    LandDataKey = PrefKeys::Land(index);
    rect().localScale = {1, 1, 1};
    // Starts from an empty record, so a missing key or an unreadable text leaves seedType at -1.
    landData = LandData{};
    if (SPrefStore::HasKey(LandDataKey)) {
        std::string why;
        if (auto read = LandData::FromJson(SPrefStore::GetString(LandDataKey), why)) landData = *read;
        else engine::Log::Warningf("plot {}: the stored record under {} is {}; the plot starts empty", index, LandDataKey, why);
    }
    if (landData.seedType == -1) {
        SetState(State::Seed);
        return;
    }
    Crop* model = CropModel();
    CropHindle* c = model ? model->Get(landData.seedType) : nullptr;
    std::optional<engine::DateTime> ripe = engine::DateTime::Parse(landData.ripeTimeStr);
    if (!c || !ripe) {
        engine::Log::Warningf("plot {}: the stored record names {}; the plot starts empty", index,
                              !c ? "crop " + std::to_string(landData.seedType) + ", which the crop table does not have"
                                 : "an unreadable ripe time '" + engine::Log::Clip(landData.ripeTimeStr, 60) + "'");
        // Only the copy in memory is reset; the stored text stays as it was until the next Save.
        landData = LandData{};
        SetState(State::Seed);
        return;
    }
    crop = c->data;
    ripeTime_ = *ripe;
    span = ripeTime_ - engine::Clock::Now();
    timer = 0;
    // A deadline that passed while the game was closed makes the plot ripe at once, without
    // waiting for Update.
    SetState(span.Ticks() <= 0 ? State::Reap : State::Grow);
    ChooseIcon();
    ShowSlider();
}

void Land::SetState(State s) {
    // The enum value is also the index into stateObjs, so the scene's list must keep the order
    // Seed, Grow, Reap, Seeding.
    state = s;
    // A locked plot shows its padlock, not the invitation to plant.
    for (size_t i = 0; i < stateObjs.size(); ++i)
        uilinks::SetActive(stateObjs[i], static_cast<int>(i) == static_cast<int>(s) && !(s == State::Seed && shownLocked_));
    const bool planted = s == State::Grow || s == State::Reap;
    if (engine::Image* i = icon.get()) i->gameObject()->SetActive(planted);
    uilinks::SetActive(sliderObj, s == State::Grow);
}

void Land::ChooseIcon() {
    engine::Image* i = icon.get();
    if (!i) return;
    const int stage = Stage(crop.ripeTime, WholeSeconds(span));
    std::string name = "crop_" + std::to_string(crop.id) + "_life_" + std::to_string(stage);
    // Update comes here about once a second, and the sprite is reloaded only when the crop or its
    // stage has changed.
    if (name == shownIcon_) return;
    i->SetSpriteByName(name);
    i->SetNativeSize();
    shownIcon_ = std::move(name);
}

void Land::ShowSlider() {
    if (engine::Text* t = sliderTxt.get()) t->setText(SpanText(span));
    // The bar shows the share already grown: 50 seconds left of 200 fills 0.75. A ripeTime of 0
    // would divide by zero, so it counts as full.
    if (engine::Image* i = sliderImg.get())
        i->setFillAmount(crop.ripeTime > 0 ? 1.0f - static_cast<float>(span.TotalSeconds() / crop.ripeTime) : 1.0f);
}

void Land::Save() { SPrefStore::SetString(LandDataKey, landData.ToJson()); }

void Land::Btn_OnSeed() {
    BackyardFarm* yard = backyard.get();
    if (yard && !yard->IsUnlock()) {
        std::string text = LanguageManager::GetLanguage("dpdjts1");
        if (auto& tip = SimHooks::Get().showTip) tip(text);
        else if (Tips* t = Tips::Inst()) t->ShowTips(text);
        return;
    }
    if (state != State::Seed || !yard) return;
    rect().localScale = {kSeedingScale, kSeedingScale, 1};
    yard->OnSeed(*this);
    // Leaving State::Seed makes further taps on this plot return early until the yard plants or
    // cancels.
    SetState(State::Seeding);
}

void Land::Seed(CropHindle& type) {
    landData.seedType = type.data.id;
    crop = type.data;
    const engine::DateTime now = engine::Clock::Now();
    // The tutorial shortens only the deadline, while crop.ripeTime keeps its table value. With a
    // ripeTime of 100 and 5 seconds to go, the bar therefore opens at 0.95 and the picture at
    // stage 1.
    const int seconds = SimHooks::Get().IsGuidePass(kGuide) ? crop.ripeTime : kGuideRipeSeconds;
    ripeTime_ = now + engine::TimeSpan::FromSeconds(seconds);
    landData.ripeTimeStr = ripeTime_.ToString();
    Save();
    timer = 0;
    SetState(State::Grow);
    // The span still belongs to the previous crop until this line, so it has to be set before the
    // bar and the icon are drawn.
    span = ripeTime_ - now;
    ShowSlider();
    ChooseIcon();
    PlaySound::Play(PlaySound::Source::Game, "zc");
}

void Land::On_SeedEnd() {
    // Only a plot still waiting for a seed goes back to empty; one already planted keeps its
    // state.
    if (state == State::Seeding) SetState(State::Seed);
    rect().localScale = {1, 1, 1};
}

void Land::Clear() {
    // The old ripe time stays in the record, which does no harm: -1 alone marks the plot empty,
    // and OnInit returns before parsing the time.
    landData.seedType = -1;
    Save();
    SetState(State::Seed);
    BackyardFarm::UpdateBubbles();
}

void Land::OnReap() {
    if (state != State::Reap) return;
    const int award = crop.award;
    if (engine::Image* plot = land.get()) EarnFx::Celebrate(plot->gameObject(), 6);
    // Clearing moves the state off Reap before the coins are paid, so a repeated tap stops at the
    // check above and a crop pays once.
    Clear();
    PlayerInfo::Inst().CoinDeal(award, Currency::Coin);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(award, Currency::Coin);
}

void Land::OnSteal() {
    // Goes by the record and not the state, so a growing crop can be taken as well as a ripe one.
    if (!HasCrop()) return;
    Clear();
}

void Land::ShowLock(bool locked) {
    shownLocked_ = locked;
    if (engine::Image* i = land.get()) i->SetSpriteByName(locked ? lockedSprite : plotSprite);
    // Reapplies the current state because SetState reads shownLocked_, which therefore has to be
    // set first.
    SetState(state);
}

void Land::Update() {
    // Equal values mean the picture is out of date: the yard is open but drawn locked, or the
    // reverse. This runs ahead of the pause check, so the lock picture changes even while growth
    // checks are stopped.
    if (BackyardFarm* yard = backyard.get(); yard && yard->IsUnlock() == shownLocked_) ShowLock(!yard->IsUnlock());
    if (state != State::Grow || !ScriptMain::isUpdate) return;
    timer += engine::Time::deltaTime();
    if (timer < 1) return;
    // Dropping the part over one second costs no accuracy, since the span is taken anew from the
    // clock.
    timer = 0;
    span = ripeTime_ - engine::Clock::Now();
    // The picture follows the time left on every check, so a clock that jumped (the app in the background)
    // still shows the right stage.
    ChooseIcon();
    if (span.Ticks() <= 0) {
        // Leaving Grow ends these checks, so the bubble update and the tutorial step below run
        // once per ripening.
        SetState(State::Reap);
        BackyardFarm::UpdateBubbles();
        if (!SimHooks::Get().IsGuidePass(kGuide) && !GuideRunning()) EconomyHooks::Get().StartGuide(kGuide, kGuideRipeStep);
        return;
    }
    ShowSlider();
}

}  // namespace game
