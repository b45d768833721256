// Staff detail window: hire by coins or by ad, upgrade to the top level, outfit button.
#include "game/economy/staff/PanelStaffDescribe.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/staff/EconText.h"
#include "game/economy/staff/PanelStaff.h"
#include "game/economy/staff/PanelStaffCloth.h"
#include "game/economy/staff/ShortageHooks.h"
#include "game/economy/staff/Staff.h"
#include "game/economy/staff/StaffItem.h"
#include "game/economy/staff/StaffSprites.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/PlaySound.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"
#include "game/ui/feedback/EarnFx.h"
#include "game/ui/feedback/Tips.h"

namespace game {

// Fills the staff detail window for one member and carries out the hire or upgrade started from
// its button. ShowStaff stores the member, writes the fixed texts and calls ShowUpdate for
// everything that depends on the level. Btn_Upgrade pays with an ad or with coins. A paid purchase
// goes straight to UpgradeSuccess, while an ad or the shortage window gets there later through the
// callback that Completion builds. UpgradeSuccess works on staff_, so that field must point at the
// paid-for member before it runs, and it ends by refreshing the window, the list row and the score
// total.
LK_REGISTER_COMPONENT(PanelStaffDescribe);

namespace {

// The bonus label runs straight into its number ("服务速度提高5%"); a Latin label gets a blank first.
std::string BonusText(const std::string& label, float work) {
    // Only the last byte is tested. In UTF-8 a Chinese character ends in a byte of 0x80 or more,
    // so it gets no blank. A label ending in an ASCII letter gets one, and a label that already
    // ends in a blank, or is empty, gets none.
    const bool latin = !label.empty() && static_cast<unsigned char>(label.back()) < 0x80 && label.back() != ' ';
    return label + (latin ? " " : "") + EconText::Percent(work) + "%";
}

int RestaurantLevel() { return DataManager::GetModle<Restaurant>()->Level(); }

}  // namespace

void PanelStaffDescribe::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
    AddOnClickListener("Cloth", [this] {
        // ShowStaff(nullptr) leaves the window without a member, and there is then nobody to
        // dress.
        if (!staff_) return;
        if (auto* cloth = UIManager::OpenUIWindow<PanelStaffCloth>()) cloth->OnShow(staff_);
    });
    AddOnClickListener("PanelGet", [this] { GetObject("PanelGet")->SetActive(false); });
}

// The pop-up is hidden on closing as well as by a tap, so a hire left on screen does not show
// again when the window opens for another member.
void PanelStaffDescribe::OnClose() { GetObject("PanelGet")->SetActive(false); }

void PanelStaffDescribe::ShowStaff(StaffItem* row) {
    row_ = row;
    ShowStaff(row ? row->staff() : nullptr);
    // The overload called above clears row_, so the row has to be stored again after it returns.
    // Without this, UpgradeSuccess would find no list row to refresh.
    row_ = row;
}

void PanelStaffDescribe::ShowStaff(StaffHindle* staff) {
    row_ = nullptr;
    staff_ = staff;
    // With no member the texts and pictures stay as they were. The buttons do nothing then,
    // because their handlers check staff_ first.
    if (!staff) return;
    StaffSprites::SetImage(GetObject("Portrait"), staff->data.icon);
    StaffSprites::SetText(GetObject("Name"), staff->data.name);
    StaffSprites::SetText(GetObject("Describe"), staff->data.describe);
    StaffSprites::SetText(GetObject("Duty"), staff->data.duty);
    // No real tier is -1, so the tier of the previous member is forgotten. ShowUpdate(false) then
    // records this member's tier without playing the flash, which is kept for a change the player
    // causes.
    shownTier_ = -1;
    ShowUpdate(false);
}

// Rewrites every part that depends on the level. The window is reused between members, so each
// branch sets both "ad" and "coin" rather than relying on what the last member left. checkTier
// allows the flash when the tier differs from the one shown before.
void PanelStaffDescribe::ShowUpdate(bool checkTier) {
    if (!staff_) return;
    const StaffHindle& s = *staff_;
    const StaffData& d = s.data;
    const bool hired = s.IsUnlock();
    GetObject("Level")->SetActive(hired);
    GetObject("NotOwned")->SetActive(!hired);
    // Hidden up front because only the last two ways of joining, handled below, turn it on again.
    GetText("Collect")->gameObject()->SetActive(false);
    bool showUpgrade = true;
    if (hired) {
        // Levels are stored from 0 and shown from 1: stored 0 reads LV.1 and the top level 9 reads
        // LV.10.
        StaffSprites::SetText(GetObject("Level"), "LV." + std::to_string(s.Level() + 1));
        GetText("Bonus")->setText(BonusText(d.funcStr, s.Work()));
        GetText("Service")->setText(std::to_string(s.Score()));
        GetObject("ad")->SetActive(false);
        GetObject("coin")->SetActive(true);
        // Members who join by the god of wealth or the sign-in have no upgrade price in the table; their
        // button would do nothing, so it is not offered.
        showUpgrade = !s.IsMaxLevel() && (d.getType == 0 || d.getType == 1);
    } else {
        // Score() is 0 while the member is not hired, so the preview takes the record's base
        // values instead.
        GetText("Bonus")->setText(BonusText(d.funcStr, d.work));
        GetText("Service")->setText(std::to_string(d.score));
        switch (d.getType) {
            case 0:
                GetObject("coin")->SetActive(true);
                GetObject("ad")->SetActive(false);
                break;
            case 1:
                GetObject("ad")->SetActive(true);
                GetObject("coin")->SetActive(false);
                break;
            // Cannot be bought: the label shows the collected count out of 50, for example 12/50,
            // with the count in orange, and the button is hidden.
            case 2:
                GetObject("ad")->SetActive(false);
                GetObject("coin")->SetActive(false);
                GetText("Collect")->gameObject()->SetActive(true);
                GetText("Collect")->setText("<color=#FF6200>" +
                                            std::to_string(PlayerInfo::Inst().CaishenCollectTimes()) + "</color>/50");
                showUpgrade = false;
                break;
            default:
                GetObject("ad")->SetActive(false);
                GetObject("coin")->SetActive(false);
                GetText("Collect")->gameObject()->SetActive(true);
                GetText("Collect")->setText(LanguageManager::GetLanguage("qdhq"));
                showUpgrade = false;
                break;
        }
    }
    GetObject("Upgrade")->SetActive(showUpgrade);
    GetText("Speed")->setText(EconText::Number(d.speed));
    GetText("Price")->setText(std::to_string(s.Price()));
    GetText("BtnLabel")->setText(LanguageManager::GetLanguage(hired ? "yg_sj" : "yg_zp"));
    // Neither a member who is not hired nor one at the top level has a next level to compare with.
    const bool showNext = hired && !s.IsMaxLevel();
    GetObject("Next")->SetActive(showNext);
    if (showNext) {
        GetText("NextService")->setText(std::to_string(s.NextScore()));
        GetText("NextBonus")->setText(EconText::Percent(s.NextWork()) + "%");
    }
    const int tier = s.Tier();
    // Must run before shownTier_ is overwritten. Going from level 3 to 4 changes the tier from 1
    // to 2 and flashes; going from 4 to 5 stays in tier 2 and does not. A hire goes from tier 0 to
    // 1, so it flashes too.
    if (checkTier && tier != shownTier_) ShowForAWhile("Flash");
    shownTier_ = tier;
    StaffSprites::SetImage(GetObject("Border"), StaffSprites::Border(tier));
    StaffSprites::SetImage(GetObject("TypeIcon"), StaffSprites::TypeIcon(d.typeIcon, tier), true);
}

// Shows the object and hides it again after the number of seconds its animator reports for layer
// 0. Without an animator the delay stays 0.
void PanelStaffDescribe::ShowForAWhile(const std::string& objectName) {
    engine::GameObject* go = GetObject(objectName);
    go->SetActive(true);
    float seconds = 0;
    if (auto* anim = go->GetComponent<engine::Animator>()) {
        // A freshly shown animator starts its clip only at its next update; start it now so it counts.
        if (!anim->clips().empty() && anim->PlayingClipCount(0) == 0) anim->Play(anim->clips().front().name);
        seconds = static_cast<float>(anim->PlayingClipCount(0));
    }
    // The window may be destroyed before the timer fires, so the callback holds a Ref and checks
    // it instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> ref(go);
    Timer::DelayCallBack(seconds, [ref](const Parames&) {
        if (engine::GameObject* g = ref.get()) g->SetActive(false);
    });
}

std::function<void()> PanelStaffDescribe::Completion() {
    // The answer comes later: it upgrades the member it was asked for, even if the window shows another now.
    engine::Ref<PanelStaffDescribe> self(this);
    // Kept as a plain pointer, unlike the window and the row, so the member object has to stay
    // alive until the answer arrives.
    StaffHindle* asked = staff_;
    engine::Ref<StaffItem> askedRow = row_;
    return [self, asked, askedRow] {
        PanelStaffDescribe* p = self.get();
        if (!p) return;
        // UpgradeSuccess acts on staff_, so the window is switched back to the member that was
        // paid for. ShowStaff clears row_, which is why the saved row is put back after it.
        if (p->staff_ != asked) {
            p->ShowStaff(asked);
            p->row_ = askedRow;
        }
        p->UpgradeSuccess();
    };
}

void PanelStaffDescribe::Btn_Upgrade() {
    if (!staff_) return;
    switch (staff_->data.getType) {
        case 1: {
            // Members that join by ad are also upgraded by ad, whatever the price text says.
            if (ScriptMain* main = ScriptMain::Inst()) main->WatchAd(ScriptMain::jiesuoyuangong, Completion(), nullptr);
            break;
        }
        case 0: {
            const int price = staff_->Price();
            // A negative amount takes coins from the wallet. Only when that succeeds does the
            // upgrade follow at once; otherwise the shortage window gets the price and runs the
            // completion later.
            if (PlayerInfo::Inst().CoinDeal(-price, Currency::Coin)) {
                UpgradeSuccess();
            } else {
                ShortageHooks::Get().OpenAdGet(Currency::Coin, price, Completion());
            }
            break;
        }
        default:
            break;  // god of wealth and sign-in members are not upgraded here
    }
}

void PanelStaffDescribe::UpgradeSuccess() {
    if (!staff_) return;
    StaffHindle& s = *staff_;
    Staff* model = DataManager::GetModle<Staff>();
    const std::map<std::string, std::string> params{{"员工id", SDK_GA_Manager::Pad(s.index, 2)},
                                                    {"店铺等级", SDK_GA_Manager::Pad(RestaurantLevel(), 2)}};
    // Read before SetLevel, since SetLevel(0) makes IsUnlock() true. The celebration further down
    // still needs to know whether this was a hire or an upgrade.
    const bool hired = s.IsUnlock();
    if (hired) {
        if (s.IsMaxLevel()) return;  // a late ad or shortage completion after the top level changes nothing
        EconomyHooks::Get().CompleteTask(TaskType::UpgradeStaff);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Staff_Upgrade, params);
        ShowForAWhile("Effect");
        s.SetLevel(s.Level() + 1);
    } else {
        EconomyHooks::Get().OnStaffUnlock(s.data.id);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Staff_Unlock, params);
        GetObject("PanelGet")->SetActive(true);
        // A tip that comes with the hire (a task done) floats over the pop-up, not on it.
        if (Tips* tips = Tips::Inst()) tips->KeepClearOf(GetObject("PanelGet")->FindChild("Box"));
        StaffSprites::SetImage(GetObject("GetCloth"), s.data.defaultCloth, true);
        // Level 0 is what marks the member as hired. The type counts, the open list and the task
        // notice below all follow it, so that they can take the new member into account.
        s.SetLevel(0);
        model->UpdateStffTypeNum();
        if (auto* list = UIManager::GetUI<PanelStaff>(); list && list->windowStatus == WindowStatus::Open)
            list->StaffNumUpdate();
        EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::Task);
    }
    // Runs after the level has changed, so the new tier is compared with the one still on display.
    ShowUpdate(true);
    // A hire celebrates the new member's outfit in the pop-up, an upgrade the portrait.
    EarnFx::Celebrate(GetObject(hired ? "Portrait" : "GetCloth"), hired ? 8 : EarnFx::kMaxSparkles);
    // List rows are pooled, so the remembered row may be gone or may show another member by now.
    // It is refreshed only if it still belongs to this one.
    if (StaffItem* row = row_.get(); row && row->staff() == staff_) row->ShowUpdate();
    // totalScore is a stored sum, so it has to be counted again after every level change.
    model->CountScore();
    EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::Level);
    if (ScriptMain* main = ScriptMain::Inst()) main->Vibrate(100);
    PlaySound::Play(PlaySound::Source::Game, "ygupgrade");
}

}  // namespace game
