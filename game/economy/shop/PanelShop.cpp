// The recipe shop window.
#include "game/economy/shop/PanelShop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/Feedback.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/TextFormat.h"
#include "game/economy/UiLinks.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/packs/PanelAdGet.h"
#include "game/ui/UIManager.h"

namespace game {

// Runs the recipe shop window: the offered dishes, the details of one dish, the countdown and two
// ways to refresh. The offer is held by PlayerInfo, and LoadShopItem copies it into the slots, so
// it must run again after every change. Update works out the time left each frame and reloads the
// slots when it runs out. Both refresh buttons end in UpdateSuccess, the paid one directly or by
// way of PanelAdGet.
LK_REGISTER_COMPONENT(PanelShop);

void PanelShop::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::LinkList(fields, ctx, "items", items);
    uilinks::Link(fields, ctx, "countDown", countDown);
    uilinks::Link(fields, ctx, "nameText", nameText);
    uilinks::Link(fields, ctx, "soldText", soldText);
    uilinks::Link(fields, ctx, "buyText", buyText);
    uilinks::Link(fields, ctx, "scoreText", scoreText);
    uilinks::Link(fields, ctx, "saleText", saleText);
    uilinks::Link(fields, ctx, "typeText", typeText);
    uilinks::LinkList(fields, ctx, "stars", stars);
}

void PanelShop::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
    AddOnClickListener("Update", [this] { Btn_Update(); });
    AddOnClickListener("AdUpdate", [this] { Btn_AdUpdate(); });
}

void PanelShop::OnOpen() {
    UIWindowBase::OnOpen();
    // Hidden on each opening, so details from an earlier visit do not stay up until a dish is
    // picked.
    GetObject("describe")->SetActive(false);
    LoadShopItem();
    // The flag is cleared before the dot is refreshed, because the shop dot is worked out from it;
    // the other order would leave the dot lit.
    PlayerInfo::Inst().SetIsShowRed(false);
    EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::Shop);
}

void PanelShop::LoadShopItem() {
    const std::vector<std::string>& offer = PlayerInfo::Inst().GetShop();
    Dish* dish = DataManager::GetModle<Dish>();
    for (size_t j = 0; j < items.size(); ++j) {
        ShopItem* slot = items[j].get();
        if (!slot) continue;
        // A stored offer may name a dish the catalogue no longer has: that slot stays empty.
        DishHindle* d = j < offer.size() ? dish->Get(offer[j]) : nullptr;
        // Slots beyond the offer are hidden too: with six slots and four names, the last two go
        // dark.
        slot->gameObject()->SetActive(d != nullptr);
        if (d) slot->OnShow(this, d);
    }
}

void PanelShop::Show_Des(DishHindle* data) {
    // An unlocked dish opens no details, and whatever the describe panel shows stays as it is.
    if (!data || data->IsUnlock()) return;
    const DishData& d = data->data;
    if (engine::Text* t = nameText.get()) t->setText(d.name);
    if (engine::Text* t = buyText.get()) t->setText(std::to_string(d.buyPrice));
    if (engine::Text* t = saleText.get()) t->setText(std::to_string(DishHindle::At(d.upgradePrice, 1)));
    if (engine::Text* t = scoreText.get()) t->setText(std::to_string(DishHindle::At(d.scores, 0)));
    if (engine::Text* t = soldText.get()) t->setText(std::to_string(DishHindle::At(d.soldPrice, 0)));
    if (engine::Text* t = typeText.get()) t->setText(d.dishSystemStr);
    // Star i is lit from level i on, so level 0 lights one star and level 2 lights three.
    for (size_t i = 0; i < stars.size(); ++i) uilinks::SetActive(stars[i], data->Level() >= static_cast<int>(i));
    // Shown last, once its texts and stars belong to the new dish.
    GetObject("describe")->SetActive(true);
}

std::string PanelShop::CountDownText(engine::TimeSpan left) {
    // Whole seconds rounded up: "05:00" right after a refresh, "00:00" only when it is due.
    const std::int64_t ticks = std::max<std::int64_t>(0, left.Ticks());
    // Adding one tick less than a second before dividing rounds up: 298.2 seconds left gives 299
    // and "04:59", while exactly 299 stays 299.
    const std::int64_t seconds = (ticks + engine::TimeSpan::kTicksPerSecond - 1) / engine::TimeSpan::kTicksPerSecond;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return buf;
}

void PanelShop::Update() {
    // The due time comes from the stored refresh time rather than a running counter, so it keeps
    // its course while the window is closed.
    const engine::DateTime next =
        PlayerInfo::Inst().ShopUpdateTime() + engine::TimeSpan::FromMinutes(PlayerInfo::ShopRefreshMinutes);
    const engine::TimeSpan left = next - engine::Clock::Now();
    if (engine::Text* t = countDown.get())
        t->setText(FormatText(LanguageManager::GetLanguage("sd_sxsj"), {CountDownText(left)}));
    // Repeats on each frame for as long as the due time is not in the future.
    if (left.Ticks() <= 0) LoadShopItem();
}

void PanelShop::Btn_Update() {
    // The negative amount is a charge. When it fails, the ad window opens for the same sum, and
    // its callback refreshes the shop without calling CoinDeal again.
    if (PlayerInfo::Inst().CoinDeal(-PlayerInfo::ShopRefreshMoney, Currency::Money)) {
        UpdateSuccess(false);
        return;
    }
    // The callback can run after this window is gone, so it holds a Ref and tests it; a captured
    // this could dangle.
    engine::Ref<PanelShop> self(this);
    PanelAdGet::Open(Currency::Money, PlayerInfo::ShopRefreshMoney, [self] {
        if (self) self->UpdateSuccess(false);
    });
}

void PanelShop::Btn_AdUpdate() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    engine::Ref<PanelShop> self(this);
    main->WatchAd(
        ScriptMain::shangdianshuaxin,
        [self] {
            // The refresh is the same as the paid one; true only selects the analytics event.
            if (self) self->UpdateSuccess(true);
        },
        {});
}

void PanelShop::UpdateSuccess(bool isAd) {
    // The new offer must be drawn before the slots reload, or they would show the old dishes
    // again.
    PlayerInfo::Inst().UpdateShopItem();
    LoadShopItem();
    feedback::Report(isAd ? Custom_Event::Shop_Update_Ad : Custom_Event::Shop_Update);
}

}  // namespace game
