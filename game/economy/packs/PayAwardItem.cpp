// A currency-mall tile.
#include "game/economy/packs/PayAwardItem.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/economy/TextFormat.h"
#include "game/economy/UiLinks.h"
#include "game/economy/packs/PanelGetCoin.h"
#include "game/economy/packs/PayAward.h"

namespace game {

// Shows one gift pack as a mall tile and passes its clicks to the panel. Read links the widgets
// and Awake hooks the button; OnShow then looks up the hindle, fills the tile and sets its place
// in the list. Update does nothing until OnShow has set data, and afterwards keeps free packs
// current through SpecialShow. All tiles share getNum, which OnShow only raises, so a refresh has
// to start it from 0 for the places to come out right.
LK_REGISTER_COMPONENT(PayAwardItem);

namespace {
constexpr int kStarterPack = 5;
constexpr int kDailyDeal = 1;
// Timed tiles follow the starter pack and the four everyday packs.
constexpr int kTimedFirstSibling = 5;

std::string HoursMinutesSeconds(engine::TimeSpan span) {
    // A claim time already passed shows as 00:00:00 rather than with minus signs.
    if (span.Ticks() < 0) span = engine::TimeSpan();
    char buf[32];
    // Hours are the total, not wrapped at a day: 26 hours, 3 minutes and 9 seconds gives
    // "26:03:09".
    std::snprintf(buf, sizeof buf, "%02lld:%02d:%02d", static_cast<long long>(span.TotalHours()), span.Minutes(),
                  span.Seconds());
    return buf;
}
}  // namespace

void PayAwardItem::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    engine::Behaviour::Read(fields, ctx);
    awardIndex = fields.value("awardIndex", awardIndex);
    uilinks::Link(fields, ctx, "tipText", tipText);
    uilinks::Link(fields, ctx, "nameText", nameText);
    uilinks::Link(fields, ctx, "payText", payText);
    uilinks::Link(fields, ctx, "coinText", coinText);
    uilinks::Link(fields, ctx, "moneyText", moneyText);
    uilinks::Link(fields, ctx, "maskObj", maskObj);
    uilinks::Link(fields, ctx, "claimBtn", claimBtn);
    uilinks::Link(fields, ctx, "redPoint", redPoint);
    uilinks::Link(fields, ctx, "adObj", adObj);
}

void PayAwardItem::Awake() {
    if (engine::GameObject* b = claimBtn.get())
        if (auto* button = b->GetComponent<engine::Button>()) button->onClick.Add([this] {
            // The panel is looked up at click time, so it may be set after Awake; without one the
            // click does nothing.
            if (PanelGetCoin* p = panel.get()) p->Pay(this);
        });
}

// Cover and button change together, so a covered tile cannot be clicked either.
void PayAwardItem::SetCovered(bool soldOut) {
    uilinks::SetActive(maskObj, soldOut);
    if (engine::GameObject* b = claimBtn.get())
        if (auto* button = b->GetComponent<engine::Button>()) button->interactable = !soldOut;
}

void PayAwardItem::OnShow() {
    data = DataManager::GetModle<PayAward>()->Get(awardIndex);
    // An index outside the pack table hides the tile and leaves data null, which SpecialShow and
    // Update check for.
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* t = nameText.get()) t->setText(data->data.show);
    // The starter pack's amounts are not written here, so those texts keep what the layout gave
    // them.
    if (awardIndex != kStarterPack) {
        if (engine::Text* t = coinText.get()) t->setText("x" + std::to_string(data->data.coinNum));
        if (engine::Text* t = moneyText.get()) t->setText("x" + std::to_string(data->data.foodNum));
    }
    if (awardIndex == PayAward::DailyGiftPack) {
        // The daily gift has no sold-out cover: one claim hides the whole tile.
        gameObject()->SetActive(data->BuyTimes() == 0);
        if (gameObject()->activeSelf()) SpecialShow();
        return;
    }
    if (!data->IsTimed()) {
        // Every pack with a limit is covered once it is reached, so it cannot be bought past it.
        SetCovered(!data->IsCouldBuy());
        // Of the untimed tiles only the starter pack moves: to the front while it can be bought,
        // to the end afterwards.
        if (awardIndex == kStarterPack) {
            if (data->IsCouldBuy())
                gameObject()->SetAsFirstSibling();
            else
                gameObject()->SetAsLastSibling();
        }
        if (awardIndex == kDailyDeal)
            if (engine::Text* t = tipText.get())
                t->setText(FormatText("<color=#ffa623>{0}</color>/1", {std::to_string(data->BuyTimes())}));
        // In ad mode the price gives way to progress: one view of three needed reads "1/3".
        if (PayAward::IsAllAD()) {
            if (engine::Text* t = payText.get())
                t->setText(FormatText("<color=#ffa623>{0}</color>/{1}",
                                      {std::to_string(data->AdTimes()), std::to_string(data->data.adTimes)}));
            uilinks::SetActive(adObj, true);
        } else {
            if (engine::Text* t = payText.get()) t->setText("$" + data->data.payStr);
            uilinks::SetActive(adObj, false);
        }
        return;
    }
    SetCovered(!data->IsCouldBuy());
    if (data->IsCouldBuy()) {
        // Sold-out timed tiles counted so far have gone to the end, so later ones move up: index
        // 11 with getNum 1 takes place 5, where index 10 would stand with none sold out. The floor
        // of 0 stops a low index from going negative.
        gameObject()->SetSiblingIndex(std::max(0, awardIndex - getNum - kTimedFirstSibling));
    } else {
        ++getNum;
        gameObject()->SetAsLastSibling();
    }
    SpecialShow();
}

void PayAwardItem::SpecialShow() {
    if (!data) return;
    engine::GameObject* button = claimBtn.get();
    engine::GameObject* tip = tipText ? tipText->gameObject() : nullptr;
    bool dot = false;
    // Sold out: no countdown and no dot. On a timed tile the button is visible again, but
    // SetCovered has made it inert.
    if (!data->IsCouldBuy()) {
        if (tip) tip->SetActive(false);
        if (button) button->SetActive(true);
    } else if (data->GetSpan().Ticks() > 0) {
        // Still waiting: the countdown takes the place of the button.
        if (tip) {
            tipText->setText(FormatText(LanguageManager::GetLanguage("zxjl_sj"), {HoursMinutesSeconds(data->GetSpan())}));
            tip->SetActive(true);
        }
        if (button) button->SetActive(false);
    } else {
        if (tip) tip->SetActive(false);
        if (button) button->SetActive(true);
        dot = true;
    }
    uilinks::SetActive(redPoint, dot);
    if (button)
        if (auto* pulse = button->GetComponent<engine::Animator>()) {
            pulse->setEnabled(dot);
            // A disabled animator leaves the button at whatever size the pulse had reached, so the
            // scale is put back by hand.
            if (!dot) button->rect().localScale = {1, 1, 1};
        }
}

void PayAwardItem::Update() {
    if (!data || !data->IsCouldBuy()) return;
    // Running this every frame moves the countdown and switches the tile to claimable when it
    // ends, without another OnShow.
    if (data->IsTimed() || awardIndex == PayAward::DailyGiftPack) SpecialShow();
}

}  // namespace game
