// The level screen.
#include "game/economy/level/PanelRestaurant.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Tweens.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/Feedback.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/UiLinks.h"
#include "game/economy/level/Restaurant.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"
#include "game/ui/feedback/EarnFx.h"

namespace game {

// Shows the restaurant's current level, lets the player rename it and plays the level-up.
// ShowUpdate redraws everything from the Restaurant model and decides whether the upgrade button
// appears. A press starts UpgradeSequence, which raises the level partway through its effect and
// then calls ShowUpdate again. The flag upgrading_ links the two: it blocks further presses and
// keeps the button hidden until the new level is stored.
LK_REGISTER_COMPONENT(PanelRestaurant);

void PanelRestaurant::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::Link(fields, ctx, "levelName", levelName);
    uilinks::Link(fields, ctx, "offlineText", offlineText);
    uilinks::Link(fields, ctx, "bonusText", bonusText);
    uilinks::Link(fields, ctx, "nameInput", nameInput);
    uilinks::Link(fields, ctx, "restaurantLevel", restaurantLevel);
    uilinks::Link(fields, ctx, "levelIcon", levelIcon);
    uilinks::LinkList(fields, ctx, "conditions", conditions);
    uilinks::Link(fields, ctx, "dissolve", dissolve);
    uilinks::LinkList(fields, ctx, "effects", effects);
}

void PanelRestaurant::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
    if (engine::InputField* input = nameInput.get())
        input->onEndEdit.Add([this](const std::string& s) { InputEnd(s); });
}

void PanelRestaurant::OnOpen() {
    UIWindowBase::OnOpen();
    // Closing the screen during the effect stops it before the level rises; the next press starts it anew.
    upgrading_ = false;
    // A sequence cut short by closing never reaches its own clean-up, so the flash and sparkles
    // are switched off here.
    uilinks::SetActive(dissolve, false);
    for (auto& e : effects) uilinks::SetActive(e, false);
    ShowUpdate();
}

void PanelRestaurant::ShowUpdate() {
    Restaurant* r = DataManager::GetModle<Restaurant>();
    const RestaurantData& cur = r->curLevel();
    if (engine::Text* t = levelName.get()) t->setText(cur.name);
    // A level without an icon name leaves the picture as it was.
    if (engine::Image* i = levelIcon.get(); i && !cur.icon.empty()) i->SetSpriteByName(cur.icon);
    if (RestaurantLevel* badge = restaurantLevel.get()) badge->ShowLevel(r->Level());
    if (engine::Text* t = offlineText.get()) t->setText(std::to_string(cur.offline) + LanguageManager::GetLanguage("h"));
    // Rounds instead of cutting off, so that 0.15 shows as 15% even if the product comes out
    // slightly below 15.
    if (engine::Text* t = bonusText.get())
        t->setText(std::to_string(static_cast<int>(std::lround(cur.account * 100))) + "%");
    if (engine::InputField* input = nameInput.get()) input->setText(PlayerInfo::Inst().ShownName());
    const RestaurantData& row = r->ConditionRow();
    // Each condition gets the row before IsCounldUpgrade asks it whether it is met.
    for (auto& c : conditions)
        if (LevelCondition* lc = c.get()) lc->OnShow(row);
    const bool canUpgrade = IsCounldUpgrade();
    GetObject("Upgrade")->SetActive(canUpgrade && !upgrading_);
    GetObject("title")->SetActive(!r->IsMaxLevel());
    GetObject("maxLevel")->SetActive(r->IsMaxLevel());
    // Where the button would stand, a note says what the level-up still needs.
    GetObject("hint")->SetActive(!canUpgrade && !r->IsMaxLevel());
}

// Asks the condition widgets on the screen, not the model. Unlinked entries are skipped, so with
// no widgets the answer below the top level is yes.
bool PanelRestaurant::IsCounldUpgrade() const {
    if (DataManager::GetModle<Restaurant>()->IsMaxLevel()) return false;
    for (auto& c : conditions)
        if (LevelCondition* lc = c.get(); lc && !lc->IsMeet()) return false;
    return true;
}

// Does not check the conditions itself; it relies on ShowUpdate showing the button only when they
// are met.
void PanelRestaurant::Btn_Upgrade() {
    // One level per press: a second press while the effect plays would skip a level's conditions.
    if (upgrading_) return;
    upgrading_ = true;
    // Hidden by hand, because the next ShowUpdate comes only after the level has risen.
    GetObject("Upgrade")->SetActive(false);
    StartRoutine(UpgradeSequence());
    feedback::Vibrate(100);
}

// Timeline from the press: the flash grows for 0.9 seconds, the sparkles start, the level rises at
// 1.0 second, and the sparkles go out at 1.6 seconds.
engine::Routine PanelRestaurant::UpgradeSequence() {
    uilinks::SetActive(dissolve, true);
    if (engine::GameObject* d = dissolve.get()) {
        d->rect().localScale = {0.4f, 0.4f, 1};
        engine::DOScale(d->rect(), engine::Vec3{1.3f, 1.3f, 1}, 0.9f).SetEase(engine::Ease::OutSine);
    }
    PlaySound::Play(PlaySound::Source::Game, "fgupgrade");
    co_await engine::Seconds(0.9f);
    for (auto& e : effects) {
        if (engine::GameObject* g = e.get()) {
            g->SetActive(true);
            g->rect().localScale = {0.2f, 0.2f, 1};
            engine::DOScale(g->rect(), engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::OutQuad);
        }
    }
    co_await engine::Seconds(0.1f);
    uilinks::SetActive(dissolve, false);

    Restaurant* r = DataManager::GetModle<Restaurant>();
    // Read after the waits, so the step is taken from the level stored at that moment.
    const int level = r->Level() + 1;
    r->SetLevel(level);
    // Must be cleared before ShowUpdate, which would otherwise keep the button hidden even if the
    // next conditions are already met.
    upgrading_ = false;
    ShowUpdate();
    if (engine::Image* icon = levelIcon.get()) EarnFx::Celebrate(icon->gameObject(), EarnFx::kMaxSparkles);
    EconomyHooks& hooks = EconomyHooks::Get();
    hooks.ShowHomeLevel(level);
    hooks.RedPointUpdate(EconomyRedPoint::Task);
    hooks.RedPointUpdate(EconomyRedPoint::Level);
    // Compares the level just reached: going from 0 to 1 starts the first guide and unlocks the
    // backyard, and going from 1 to 2 starts the second guide.
    if (level == 1) {
        hooks.StartGuide("Backyard", 0);
        hooks.UnlockBackyard();
    } else if (level == 2) {
        hooks.StartGuide("OutDoor", 0);
    }
    feedback::Report(Custom_Event::Upgrade_Restaurant, {{"店铺等级", SDK_GA_Manager::Pad(level, 2)}});
    co_await engine::Seconds(0.6f);
    // A new press is possible during the wait above, but its sparkles start 0.9 seconds after it,
    // later than this switch-off.
    for (auto& e : effects) uilinks::SetActive(e, false);
}

void PanelRestaurant::InputEnd(const std::string& str) {
    PlayerInfo& player = PlayerInfo::Inst();
    // Leaving the shown name as it is keeps the stored default, so the name still follows the language.
    if (str == player.PlayerName() || str == player.ShownName()) return;
    // A name with a space, for example, falls outside the allowed ranges: it is not stored, a tip
    // appears and the field returns to the shown name.
    if (Restaurant::IsNameAllowed(str)) {
        player.SetPlayerName(str);
        return;
    }
    if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("sr_ts"));
    if (engine::InputField* input = nameInput.get()) input->setText(player.ShownName());
}

}  // namespace game
