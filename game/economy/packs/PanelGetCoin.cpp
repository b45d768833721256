// The currency mall.
#include "game/economy/packs/PanelGetCoin.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/economy/RewardPopAnim.h"
#include "game/economy/UiLinks.h"
#include "game/economy/packs/PayAward.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows the packs as a grid of tiles and handles buying them. ShowUpdate lets the tiles refresh
// themselves and then lays out those still visible. A tapped tile goes to Pay, which decides by
// the pack's type whether to go on directly, after an ad or after the discount pop-up. PaySuccess
// then hands the pack to the model by one of two routes and refreshes the tile and the grid.
LK_REGISTER_COMPONENT(PanelGetCoin);

void PanelGetCoin::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::Link(fields, ctx, "tipText", tipText);
    uilinks::LinkList(fields, ctx, "items", items);
    uilinks::Link(fields, ctx, "tileContent", tileContent);
    // A field missing from the template keeps the value the member already has.
    columns = fields.value("columns", columns);
    cellWidth = fields.value("cellWidth", cellWidth);
    cellHeight = fields.value("cellHeight", cellHeight);
    spacing = fields.value("spacing", spacing);
}

void PanelGetCoin::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this); });
    AddOnClickListener("DiscountClose", [this] { GetObject("Discount")->SetActive(false); });
    for (auto& tile : items)
        if (PayAwardItem* t = tile.get()) t->panel = engine::Ref<PanelGetCoin>(this);
}

void PanelGetCoin::OnOpen() {
    UIWindowBase::OnOpen();
    GetObject("Discount")->SetActive(false);
    ShowUpdate();
}

void PanelGetCoin::ShowUpdate() {
    // The counter is shared by all tiles, so it goes back to 0 before they run OnShow again.
    PayAwardItem::getNum = 0;
    for (auto& tile : items)
        if (PayAwardItem* t = tile.get()) t->OnShow();
    // Comes after the tiles' OnShow, since the layout depends on which of them are active.
    LayoutTiles();
}

void PanelGetCoin::LayoutTiles() {
    engine::GameObject* content = tileContent.get();
    // Fewer than one column would mean a division by zero below.
    if (!content || columns < 1) return;
    int n = 0;
    for (const auto& child : content->children()) {
        // A hidden tile takes no cell, so the visible ones close up without gaps.
        if (!child->activeSelf()) continue;
        const int row = n / columns, col = n % columns;
        const float width = columns * cellWidth + (columns - 1) * spacing;
        engine::Vec3& p = child->rect().anchoredPosition;
        // Centres the row on x 0. With 3 columns, cells 100 wide and spacing 10 the width is 320,
        // and the columns land at -110, 0 and 110.
        p.x = -width / 2 + cellWidth / 2 + col * (cellWidth + spacing);
        p.y = -(cellHeight / 2 + row * (cellHeight + spacing));
        ++n;
    }
    // Rounds up so a part-filled row counts: 7 tiles in 3 columns give 3 rows.
    const int rows = (n + columns - 1) / columns;
    // The last spacing is a margin below the bottom row; it is also all that remains when no tile
    // is visible.
    content->rect().sizeDelta.y = rows * cellHeight + (rows > 0 ? (rows - 1) * spacing : 0) + spacing;
}

void PanelGetCoin::Pay(PayAwardItem* item) {
    if (!item || !item->data) return;
    PayAwardHindle* pack = item->data;
    engine::Ref<PayAwardItem> tile(item);
    engine::Ref<PanelGetCoin> self(this);
    switch (pack->data.getType) {
        case 0: PaySuccess(item); return;
        case 1:
            // Checked before the ad, so nobody watches one for a pack that cannot be collected
            // now.
            if (!pack->IsCouldGet()) return;
            if (ScriptMain* main = ScriptMain::Inst())
                main->WatchAd(ScriptMain::huobishangdianhuodelibao, [self, tile] {
                    // The window or the tile may be gone by the time the ad ends; then nothing is
                    // granted.
                    if (self && tile) self->PaySuccess(tile.get());
                }, {});
            return;
        case 2:
            // While pop-ups remain, a tap uses one up and shows the offer instead of buying. With
            // 2 left, the first two taps open it and the third goes on to the purchase.
            if (pack->PopTimes() > 0) {
                pack->SetPopTimes(pack->PopTimes() - 1);
                GetObject("Discount")->SetActive(true);
                return;
            }
            PaySuccess(item);
            return;
        default: return;
    }
}

void PanelGetCoin::PaySuccess(PayAwardItem* item) {
    PayAwardHindle* pack = item->data;
    PayAward* model = DataManager::GetModle<PayAward>();
    engine::Ref<PayAwardItem> tile(item);
    engine::Ref<PanelGetCoin> self(this);
    // Packs that are neither timed nor the daily one go through OnPay, which answers by callback;
    // the others are collected directly below.
    if (!pack->IsTimed() && item->awardIndex != PayAward::DailyGiftPack) {
        const bool discount = item->awardIndex == PayAward::DiscountPack;
        // Remembered before paying, so the callback can tell a completed purchase from a step
        // towards it.
        const int bought = pack->BuyTimes();
        model->OnPay(pack, [self, tile, pack, discount, bought] {
            if (tile) tile->OnShow();
            if (self) {
                // The offer closes once it has been bought, not after each of its ads.
                if (discount && pack->BuyTimes() > bought) self->GetObject("Discount")->SetActive(false);
                // OnShow may have changed whether the tile is visible, so the grid is laid out
                // again.
                self->LayoutTiles();
            }
        });
        return;
    }
    // Checked here as well, because type 0 arrives without a check and the state may have changed
    // during an ad.
    if (!pack->IsCouldGet()) return;
    model->OnSpecialGet(pack);
    item->OnShow();
    LayoutTiles();
}

void PanelGetCoin::EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    rewards::PopIn(*this, ui, callBack, objs);
}

void PanelGetCoin::ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    rewards::PopOut(*this, ui, callBack, objs);
}

}  // namespace game
