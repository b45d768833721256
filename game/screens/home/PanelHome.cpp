// The home screen's buttons, balances, award countdown, shop notice clock and chef bubble.
#include "game/screens/home/PanelHome.h"

#include <cstdio>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/DataTool.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/level/RestaurantLevel.h"
#include "game/economy/reddots/RedPointMgr.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/PanelTask.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/screens/home/HomeHooks.h"
#include "game/screens/home/HomeNav.h"
#include "game/screens/home/HomeRooms.h"
#include "game/sim/SimHooks.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"

namespace game {

// Runs the heads-up display over the rooms. Read links the template's objects, OnInit wires the
// buttons once, OnOpen subscribes to the wallet and redraws, and OnClose unsubscribes. While
// ScriptMain::isUpdate is set, Update drives three clocks: the award countdown, the shop notice
// and the chef bubble. Award state is read through HomeHooks and may be absent; the chef bubble
// arrives later through AddChef, and whether it is active tells which half of its cycle is
// running.
LK_REGISTER_COMPONENT(PanelHome);

namespace {
// The text is sent as the key of the event's parameter map, with "icon" as the fixed value, so
// editing one of these strings renames the key in the recorded events.
void OpenPanelEvent(const char* parameter) {
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel,
                                         std::map<std::string, std::string>{{parameter, "icon"}});
}

template <class T>
void LinkComponent(engine::TemplateContext& ctx, const engine::Json& fields, const char* name, engine::Ref<T>& out) {
    // The callback holds out by reference, so the panel must still exist when the context runs it.
    // A missing or non-string field leaves out as it was; an object without a T component sets it
    // to null.
    if (auto it = fields.find(name); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<T>() : nullptr; });
}

void LinkObject(engine::TemplateContext& ctx, const engine::Json& fields, const char* name,
                engine::Ref<engine::GameObject>& out) {
    if (auto it = fields.find(name); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
}

bool GuideComplete() {
    ScriptMain* main = ScriptMain::Inst();
    // Without a ScriptMain instance the tutorial counts as unfinished.
    return main && main->IsGuideComplete();
}

constexpr float kChefShownSeconds = 5 * 60;
constexpr double kShopNoticeSeconds = 5 * 60;
}  // namespace

const char* PanelHome::ButtonName(RoomBtn btn) {
    switch (btn) {
        case RoomBtn::thief: return "thief";
        case RoomBtn::caishen: return "caishen";
        case RoomBtn::checker: return "checker";
        case RoomBtn::seed: return "seed";
    }
    return "";
}

std::string PanelHome::FormatClock(engine::TimeSpan span) {
    if (span.Ticks() < 0) span = engine::TimeSpan();
    char buf[16];
    // Hours are dropped: 65 minutes and 9 seconds reads 05:09.
    std::snprintf(buf, sizeof buf, "%02d:%02d", span.Minutes(), span.Seconds());
    return buf;
}

void PanelHome::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    LinkComponent(ctx, fields, "restaurantLevel", restaurantLevel);
    LinkComponent(ctx, fields, "levelText", levelText);
    LinkComponent(ctx, fields, "coinText", coinText);
    LinkComponent(ctx, fields, "moneyText", moneyText);
    LinkComponent(ctx, fields, "awardTimeText", awardTimeText);
    LinkObject(ctx, fields, "awardGetText", awardGetText);
    LinkObject(ctx, fields, "awardCaption", awardCaption);
    LinkComponent(ctx, fields, "awardAnim", awardAnim);
    LinkComponent(ctx, fields, "panelTask", panelTask);
    // A template without this field keeps the header's 600 seconds.
    chefRound = fields.value("chefRound", chefRound);
}

void PanelHome::OnInit() {
    // A second call would add each click listener again, and one tap would then act twice.
    if (inited_) return;
    inited_ = true;
    UIWindowBase::OnInit();
    AddOnClickListener("Renovation", [] {
        HomeNav::OpenRenovation(Room::OutDoor);
        OpenPanelEvent("开启装饰界面");
    });
    AddOnClickListener("Shop", [] {
        HomeNav::OpenShop();
        OpenPanelEvent("开启菜品商店界面");
    });
    AddOnClickListener("Setting", [] { HomeNav::OpenSetting(); });
    AddOnClickListener("Award", [] {
        HomeNav::OpenOnlineAward();
        OpenPanelEvent("点击在线奖励icon");
    });
    AddOnClickListener("Task", [] {
        // With no task left the tap ends in a tip: no window opens and no analytics event is sent.
        if (!DataManager::GetModle<D_Task>()->HasTask()) {
            if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("rw_wc"));
            return;
        }
        HomeNav::OpenTask();
        OpenPanelEvent("点击任务icon");
    });
    AddOnClickListener("Level", [] {
        HomeNav::OpenLevel();
        OpenPanelEvent("点击店铺等级");
    });
    AddOnClickListener("Staff", [] {
        HomeNav::OpenStaff();
        OpenPanelEvent("开启员工界面");
    });
    AddOnClickListener("Menu", [] {
        HomeNav::OpenMenu();
        OpenPanelEvent("开启菜品界面");
    });
    // Two buttons share this handler, so both report the same event.
    auto mall = [] {
        HomeNav::OpenMall();
        OpenPanelEvent("点击货币商店");
    };
    AddOnClickListener("Mall", mall);
    AddOnClickListener("AddCurrency", mall);
    AddOnClickListener("SignIn", [] { HomeNav::OpenSignIn(); });
    // b is captured by value because the loop variable is gone by the time a button is tapped.
    for (RoomBtn b : {RoomBtn::thief, RoomBtn::caishen, RoomBtn::checker, RoomBtn::seed})
        AddOnClickListener(ButtonName(b), [this, b] { Btn_Visitor(b); });
    if (PanelTask* bar = panelTask.get()) {
        // Set before OnInit so that the bar's own setup already sees it is embedded.
        bar->embedded = true;
        bar->OnInit();
    }
}

void PanelHome::OnOpen() {
    UIWindowBase::OnOpen();
    RefreshLevel();
    PlayerInfo& wallet = PlayerInfo::Inst();
    // Reopening without a close in between would otherwise leave two subscriptions. An id of 0
    // stands for none.
    if (coinListener_) wallet.CoinAction.Remove(coinListener_);
    coinListener_ = wallet.CoinAction.Add([this](Currency c, std::int64_t num) { CurrencyUpdate(c, num); });
    // The listener reports later changes, so the current balances are written once by hand.
    CurrencyUpdate(Currency::Coin, wallet.Coin());
    CurrencyUpdate(Currency::Money, wallet.Money());
    if (PanelTask* bar = panelTask.get()) {
        // A hidden bar is skipped here; SetTaskPanelShown calls its OnOpen when it is shown.
        if (bar->gameObject()->activeSelf()) bar->OnOpen();
    }
    UpdateAward();
}

void PanelHome::OnClose() {
    // The listener captures this, so it must not stay in the wallet's list after the panel is
    // gone.
    if (coinListener_) PlayerInfo::Inst().CoinAction.Remove(coinListener_);
    coinListener_ = 0;
}

void PanelHome::CurrencyUpdate(Currency currency, std::int64_t num) {
    if (currency == Currency::Coin) {
        if (engine::Text* t = coinText.get()) t->setText(DataTool::FormatCurrency(num, 2));
    } else if (currency == Currency::Money) {
        if (engine::Text* t = moneyText.get()) t->setText(DataTool::FormatCurrency(num, 2));
    }
}

void PanelHome::RefreshLevel() { HomeRooms::ShowLevelBadge(*this); }

void PanelHome::SetTaskPanelShown(bool shown) {
    PanelTask* bar = panelTask.get();
    if (!bar) return;
    bar->gameObject()->SetActive(shown);
    if (shown) bar->OnOpen();
}

void PanelHome::RefreshTaskBar() {
    PanelTask* bar = panelTask.get();
    if (bar && bar->gameObject()->activeSelf()) bar->ShowUpdate();
}

void PanelHome::ShowButton(RoomBtn btn) {
    engine::GameObject* go = GetObject(ButtonName(btn));
    go->SetActive(true);
    // The shortcut shown most recently becomes the last of its siblings, whatever its enum value.
    go->SetAsLastSibling();
}

void PanelHome::CloseButton(RoomBtn btn) { GetObject(ButtonName(btn))->SetActive(false); }

void PanelHome::Btn_Visitor(RoomBtn btn) {
    switch (btn) {
        case RoomBtn::thief:
        case RoomBtn::seed: HomeNav::ShowRoom(Room::Backyard); break;
        case RoomBtn::caishen: HomeRooms::FocusVisitor(btn); break;
        case RoomBtn::checker:
            HomeRooms::FocusVisitor(btn);
            // During the tutorial the other windows are closed, leaving the home screen and the
            // guide over the hall.
            if (EconomyHooks::Get().IsGuiding()) UIManager::CloseAllUIWindowExcept("PanelHome", "PanelGuide");
            break;
    }
}

void PanelHome::ShowGuideAward() {
    auto& award = HomeHooks::Get().onlineAward;
    // Starts again from stage 0 with the target time set to now. setTargetTime is tested
    // separately because present() does not cover it.
    if (award.present()) {
        award.setIndex(0);
        if (award.setTargetTime) award.setTargetTime(engine::Clock::Now());
    }
    GetObject("Award")->SetActive(true);
    UpdateAwardTime();
}

void PanelHome::UpdateAward() {
    auto& award = HomeHooks::Get().onlineAward;
    // The tutorial shows the award at its step 39.
    bool guideAllows = GuideComplete() || SimHooks::Get().GuideStep("Level") > 38;
    // Without the award model the button keeps its caption and waits for its window.
    bool stagesLeft = !award.present() || award.index() < award.count();
    // With five stages, indexes 0 to 4 show the button and 5 hides it. The midnight value -1 also
    // passes and is turned into stage 0 below.
    bool show = guideAllows && stagesLeft;
    GetObject("Award")->SetActive(show);
    // Done only when the button shows, so -1 stays stored while the tutorial still holds the award
    // back. It comes before UpdateAwardTime, which then reads the time for the new stage.
    if (show && award.present() && award.index() == -1) award.setIndex(0);
    UpdateAwardTime();
}

void PanelHome::UpdateAwardTime() {
    auto& award = HomeHooks::Get().onlineAward;
    engine::Text* time = awardTimeText.get();
    engine::GameObject* get = awardGetText.get();
    engine::Animator* anim = awardAnim.get();
    engine::GameObject* caption = awardCaption.get();
    if (!award.present()) {
        if (time) time->gameObject()->parent()->SetActive(false);
        if (get) get->SetActive(false);
        if (caption) caption->SetActive(true);
        if (anim) anim->setEnabled(false);
        return;
    }
    // Exactly zero already counts as due. The countdown and the collect label are opposites, so
    // one shows at a time.
    bool due = award.timeLeft().Ticks() <= 0;
    if (time) time->gameObject()->parent()->SetActive(!due);
    if (get) get->SetActive(due);
    if (caption) caption->SetActive(false);
    if (anim) {
        anim->setEnabled(due);
        // An animator switched off mid-swing can leave the icon tilted, so its rotation is put
        // back to 0.
        if (!due) anim->gameObject()->rect().localRotation = 0;
    }
}

void PanelHome::Update() {
    if (!ScriptMain::isUpdate) return;
    // Online award countdown.
    auto& award = HomeHooks::Get().onlineAward;
    engine::Text* time = awardTimeText.get();
    // Once the award is due, UpdateAwardTime hides the text's parent and this branch stops running
    // until another call brings the countdown back.
    if (award.present() && time && time->gameObject()->activeInHierarchy()) {
        time->setText(FormatClock(award.timeLeft()));
        UpdateAwardTime();
    }
    // The shop's notice comes back five minutes after its last refresh.
    PlayerInfo& player = PlayerInfo::Inst();
    // The flag is tested first, so the red dot is updated once per notice and not on each frame. A
    // refresh at 12:00:00 brings it back at 12:05:00.
    if (!player.IsShowRed() && (engine::Clock::Now() - player.ShopUpdateTime()).TotalSeconds() >= kShopNoticeSeconds) {
        player.SetIsShowRed(true);
        RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Shop);
    }
    UpdateChef();
}

void PanelHome::AddChef(engine::GameObject* go) {
    if (!go) return;
    chefObj = go;
    // Call AddChef once per bubble, since each call adds another click listener to its button.
    if (auto* button = go->GetComponent<engine::Button>()) button->onClick.Add([this] { Btn_Chef(); });
    engine::GameObject* time = go->FindChild("time");
    chefTimeText = time ? time->GetComponent<engine::Text>() : nullptr;
    if (!chefTimeText) engine::Log::Warning("chef bubble has no \"time\" text");
}

// Alternates between two phases. Hidden, it adds up frame time until chefRound; shown, it compares
// the clock with closeChefTime, which keeps running even while Update is held. With the default
// 600 seconds and 300 shown, an untouched bubble returns about every 900 seconds.
void PanelHome::UpdateChef() {
    engine::GameObject* chef = chefObj.get();
    if (!chef) return;
    if (chef->activeSelf()) {
        // A tap freezes the countdown, so the bubble cannot expire during the hair-plucking game;
        // that game's end hook calls OnChefEnd.
        if (hasClickChef) return;
        engine::TimeSpan left = closeChefTime - engine::Clock::Now();
        if (engine::Text* t = chefTimeText.get()) t->setText(FormatClock(left));
        if (left.Ticks() <= 0) OnChefEnd();
        return;
    }
    chefTimer += engine::Time::deltaTime();
    if (chefTimer < chefRound) return;
    chefTimer = 0;
    chef->SetActive(true);
    // OnChefEnd leaves this flag set, so it must be cleared here or the new bubble would never
    // count down.
    hasClickChef = false;
    closeChefTime = engine::Clock::Now() + engine::TimeSpan::FromSeconds(kChefShownSeconds);
    if (engine::Text* t = chefTimeText.get()) t->setText(FormatClock(closeChefTime - engine::Clock::Now()));
    HomeRooms::RefreshKitchenTip();
}

void PanelHome::Btn_Chef() {
    HomeNav::OpenPluck();
    hasClickChef = true;
}

void PanelHome::OnChefEnd() {
    if (engine::GameObject* chef = chefObj.get()) chef->SetActive(false);
    // Comes after the bubble is hidden, so the kitchen's tip is worked out from the new state.
    HomeRooms::RefreshKitchenTip();
}

}  // namespace game
