// A sign-in tile: what the day's reward looks like, and claiming it.
#include "game/economy/signin/SignInItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/DataTool.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/RewardGrant.h"
#include "game/economy/TextFormat.h"
#include "game/economy/UiLinks.h"
#include "game/economy/signin/PanelSignIn.h"
#include "game/economy/signin/SignIn.h"
#include "game/economy/staff/Cloth.h"
#include "game/economy/staff/ClothHindle.h"
#include "game/economy/staff/Staff.h"
#include "game/economy/staff/StaffHindle.h"

namespace game {

// Draws one day's reward and carries out its claim. OnInit keeps the record and picks the pictures
// and texts by kind (outfit, staff member or currency), and ShowUpdate sets the claimed mark and
// the claim button. A tap runs Btn_SignIn, which signs in through ScriptMain, checks that the
// award is this tile's record and then grants it. Showing and granting sort the type text with the
// same SignIn tests, so the two must stay in step.
LK_REGISTER_COMPONENT(SignInItem);

void SignInItem::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    engine::Behaviour::Read(fields, ctx);
    uilinks::Link(fields, ctx, "icon", icon);
    uilinks::Link(fields, ctx, "num", num);
    uilinks::Link(fields, ctx, "claimed", claimed);
    uilinks::Link(fields, ctx, "claim", claim);
    uilinks::Link(fields, ctx, "day", day);
    uilinks::Link(fields, ctx, "itemBg", itemBg);
    uilinks::Link(fields, ctx, "clothObj", clothObj);
    uilinks::Link(fields, ctx, "word", word);
}

// The listener is added here and not in OnInit, which runs at every window refresh and would add
// another each time.
void SignInItem::Awake() {
    if (engine::GameObject* c = claim.get())
        if (auto* button = c->GetComponent<engine::Button>()) button->onClick.Add([this] { Btn_SignIn(); });
}

namespace {
// Null when the model is not registered; OnInit then falls back on the type text, and a claim
// skips the parts that need the member.
StaffHindle* StaffOf(const std::string& id) {
    return DataManager::HasModle("Staff") ? DataManager::GetModle<Staff>()->Get(id) : nullptr;
}
ClothHindle* ClothOf(const std::string& id) {
    return DataManager::HasModle("Cloth") ? DataManager::GetModle<Cloth>()->Get(id) : nullptr;
}
void ShowIcon(engine::Image* img, const std::string& sprite, float scale) {
    if (!img) return;
    img->SetSpriteByName(sprite);
    // The native size comes from the sprite, so it is set after the sprite; the scale then shrinks
    // the result without changing that size.
    img->SetNativeSize();
    img->gameObject()->rect().localScale = {scale, scale, 1};
}
}  // namespace

void SignInItem::OnInit(int data_id, const std::string& data_type, int data_num, int i) {
    data = SignInData{data_id, data_type, data_num};
    index_ = i;
    // Tiles count from 0 and days from 1, so tile 0 reads as day 1.
    if (engine::Text* t = day.get()) t->setText(FormatText(LanguageManager::GetLanguage("day"), {std::to_string(i + 1)}));
    // Kind 1 is an outfit, 2 a staff member and 3 a currency, the default. The number ends the
    // word picture's name: a staff member in English gives "SignIn-EN2".
    int kind = 3;
    std::string bg = "signBg0";
    // Texts of one or two characters fall through to the currency branch. Longer ones are outfits
    // if they begin with "cloth", otherwise staff ids.
    if (SignIn::IsCloth(data_type)) {
        kind = 1;
        bg = "signBg1";
        ClothHindle* cloth = ClothOf(data_type);
        ShowIcon(icon.get(), cloth ? cloth->data.icon : data_type + "_icon", 1.0f);
        StaffHindle* owner = cloth ? StaffOf(cloth->data.staffId) : nullptr;
        if (engine::Text* t = num.get()) t->setText(owner ? owner->data.name : std::string());
        uilinks::SetActive(clothObj, true);
    } else if (SignIn::IsStaff(data_type)) {
        kind = 2;
        bg = "signBg1";
        StaffHindle* staff = StaffOf(data_type);
        ShowIcon(icon.get(), staff ? staff->data.icon : std::string(), 0.8f);
        if (engine::Text* t = num.get()) t->setText(staff ? staff->data.name : data_type);
        uilinks::SetActive(clothObj, false);
    } else {
        ShowIcon(icon.get(), DataTool::StringToCurrency(data_type) == Currency::Money ? "money1" : "coin", 0.8f);
        if (engine::Text* t = num.get()) t->setText("x" + std::to_string(data_num));
        uilinks::SetActive(clothObj, false);
    }
    if (engine::Image* bgImg = itemBg.get()) bgImg->SetSpriteByName(bg);
    if (engine::Image* w = word.get()) {
        // Only the round's last tile, index 6, shows the word picture.
        w->gameObject()->SetActive(i == SignIn::SignInRound - 1);
        if (i == SignIn::SignInRound - 1)
            w->SetSpriteByName(std::string("SignIn-") + (LanguageManager::sLanguage == Language::English ? "EN" : "CH") +
                               std::to_string(kind));
    }
}

void SignInItem::ShowUpdate(bool isClaimed, bool canClaim) {
    uilinks::SetActive(claimed, isClaimed);
    uilinks::SetActive(claim, canClaim);
}

void SignInItem::Btn_SignIn() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    std::optional<CSignInAward> got = main->SignIn();
    // No award means nothing was claimed, so the tile stays as it is.
    if (!got) return;
    const SignInData* record = DataManager::GetModle<SignIn>()->Find(got->type);
    // Only the tile showing the awarded record goes on to grant it; an id missing from the table
    // stops here too.
    if (!record || record->id != data.id) return;
    ShowUpdate(true, false);
    PanelSignIn* window = panel.get();
    if (SignIn::IsCloth(record->type)) {
        if (ClothHindle* cloth = ClothOf(record->type)) cloth->SetIsOwn(true);
        if (window) window->OnGet(record->type);
    } else if (SignIn::IsStaff(record->type)) {
        if (StaffHindle* staff = StaffOf(record->type)) {
            // The level is set first, so that both recounts and the unlock hook run with the
            // member already at level 0.
            staff->SetLevel(0);
            DataManager::GetModle<Staff>()->UpdateStffTypeNum();
            DataManager::GetModle<Staff>()->CountScore();
            EconomyHooks::Get().OnStaffUnlock(record->type);
            // OnGet takes an outfit's sprite name, so a new member is presented by the default
            // outfit.
            if (window) window->OnGet(staff->data.defaultCloth);
        }
    } else {
        // The coins burst from the tile the player claimed.
        rewards::AddWithBurst(DataTool::StringToCurrency(record->type), record->num, rect().WorldCenter());
    }
    // Comes after the claim, so that the notice is judged by the new state.
    EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::SignIn);
}

}  // namespace game
