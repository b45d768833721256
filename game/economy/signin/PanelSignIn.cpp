// The sign-in window.
#include "game/economy/signin/PanelSignIn.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/economy/RewardPopAnim.h"
#include "game/economy/UiLinks.h"
#include "game/economy/signin/SignIn.h"
#include "game/ui/UIManager.h"
#include "game/ui/feedback/Tips.h"

namespace game {

// Fills the reward tiles from the player's sign-in record and presents a won outfit on an overlay.
// OnInit gives each tile a reference to the window; every opening then hides the overlay and runs
// ShowUpdate, which matches ScriptMain's sign-in info with the reward table. Control comes back
// through OnGet, which a tile calls once its claim has won an outfit or a staff member.
LK_REGISTER_COMPONENT(PanelSignIn);

void PanelSignIn::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::Link(fields, ctx, "content", content);
    uilinks::LinkList(fields, ctx, "list", list);
    uilinks::Link(fields, ctx, "staffObj", staffObj);
    uilinks::Link(fields, ctx, "staffCloth", staffCloth);
}

void PanelSignIn::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
    // The overlay that presents a won item goes away at a tap.
    AddOnClickListener("PanelGet", [this] { GetObject("PanelGet")->SetActive(false); });
    for (auto& tile : list)
        if (SignInItem* t = tile.get()) t->panel = engine::Ref<PanelSignIn>(this);
}

void PanelSignIn::OnOpen() {
    UIWindowBase::OnOpen();
    GetObject("PanelGet")->SetActive(false);
    ShowUpdate();
}

void PanelSignIn::ShowUpdate() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    CSignInInfo info = main->GetSignIn();
    SignIn* model = DataManager::GetModle<SignIn>();
    for (size_t i = 0; i < list.size(); ++i) {
        SignInItem* tile = list[i].get();
        if (!tile) continue;
        // The award's type is a record id here, not the kind text. A tile beyond the award list,
        // or one whose id is not found, gets no record and is hidden.
        const SignInData* record = i < info.awardList.size() ? model->Find(info.awardList[i].type) : nullptr;
        tile->gameObject()->SetActive(record != nullptr);
        if (!record) continue;
        tile->OnInit(record->id, record->type, record->num, static_cast<int>(i));
        const int j = static_cast<int>(i);
        // With iSignedDays at 3, tiles 0 to 2 are claimed, tile 3 can be claimed unless bSignToday
        // is set, and later tiles show neither state.
        tile->ShowUpdate(j < info.iSignedDays, j == info.iSignedDays && !info.bSignToday);
    }
}

void PanelSignIn::OnGet(const std::string& cloth) {
    if (engine::Image* img = staffCloth.get()) {
        img->SetSpriteByName(cloth);
        img->SetNativeSize();
    }
    GetObject("PanelGet")->SetActive(true);
    if (Tips* tips = Tips::Inst()) tips->KeepClearOf(GetObject("PanelGet")->FindChild("StaffObj"));
}

void PanelSignIn::EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    rewards::PopIn(*this, ui, callBack, objs);
}

void PanelSignIn::ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    rewards::PopOut(*this, ui, callBack, objs);
}

}  // namespace game
