// The identity window's checks, in the order the player meets them, and its result panel.
#include "game/platform/verify/PanelCertification.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/SDK_CP_Manager.h"
#include "game/platform/verify/AgeTool.h"
#include "game/platform/verify/AliIDCheckAPI.h"
#include "game/platform/verify/VerifuIDNumber.h"
#include "game/ui/UIManager.h"

namespace game {

// Turns a typed name and ID number into a result code, and the code into what the player may do
// next. Submit runs the local checks first, then either the online check or the configured test
// list, and reports through ShowTips, which stores the code in success. TipConfirm later acts on
// that code: 0 closes the window and enters the game, 100 quits, and other values empty the form
// for another try. A pass is stored by OnVerified at once, before the player confirms it.
LK_REGISTER_COMPONENT(PanelCertification);

namespace {

std::string Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    size_t a = 0, b = s.size();
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    // A full-width space typed by a Chinese keyboard is white space too.
    std::string out(s.substr(a, b - a));
    // Several bytes long in UTF-8, so it is compared and erased as a whole string; the byte-wise
    // test above could not match it.
    static const std::string ideographic = "\u3000";
    while (out.starts_with(ideographic)) out.erase(0, ideographic.size());
    while (out.ends_with(ideographic)) out.erase(out.size() - ideographic.size());
    return out;
}

// The reference is filled when the context runs the callback, so out must still exist then; the
// callers pass members of the window. A missing or non-string field leaves it null, which is why
// its users test before use.
template <class T>
void LinkComponent(engine::TemplateContext& ctx, const engine::Json& fields, const char* key, engine::Ref<T>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) {
            if (g) out = g->GetComponent<T>();
        });
}

}  // namespace

void PanelCertification::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    LinkComponent(ctx, fields, "nameInput", nameInput);
    LinkComponent(ctx, fields, "idInput", idInput);
    LinkComponent(ctx, fields, "tipText", tipText);
    auto linkObject = [&](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto it = fields.find(key); it != fields.end() && it->is_string())
            ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
    };
    linkObject("tipPanel", tipPanel);
    linkObject("form", form);
    linkObject("endArt", endArt);
    if (auto it = fields.find("testIdentities"); it != fields.end()) testIdentities = TestIdentities::FromJson(*it);
}

void PanelCertification::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Submit", [this] { Submit(); });
    AddOnClickListener("TipConfirm", [this] { TipConfirm(); });
    AddOnClickListener("Close", [this] { Btn_Close(); });
    SetCloseIconActive(SDK_CP_Manager::Inst().BVerifySkipOn());
    // The listener holds a Ref instead of a bare this, so a switch change that arrives after the
    // window is gone does nothing.
    skipListener_ = SDK_CP_Manager::Inst().verifySkipChanged.Add([self = engine::Ref<PanelCertification>(this)](bool on) {
        if (self) self->SetCloseIconActive(on);
    });
}

void PanelCertification::OnDestroy() {
    // Zero means OnInit never registered a listener, so there is nothing to remove.
    if (skipListener_) SDK_CP_Manager::Inst().verifySkipChanged.Remove(skipListener_);
    skipListener_ = 0;
    UIWindowBase::OnDestroy();
}

void PanelCertification::OnOpen() {
    UIWindowBase::OnOpen();
    SetCloseIconActive(SDK_CP_Manager::Inst().BVerifySkipOn());
    Clear();
}

void PanelCertification::OnClose() { UIWindowBase::OnClose(); }

// Leaves success as it was; with the result panel hidden, the next ShowTips sets it again. OnOpen
// calls this too, so a message meant to be seen must be shown after opening, as
// VerifyGates::BlockMinor does.
void PanelCertification::Clear() {
    if (nameInput) nameInput->setText("");
    if (idInput) idInput->setText("");
    if (tipPanel) tipPanel->SetActive(false);
    if (form) form->SetActive(true);
    if (endArt) endArt->SetActive(false);
}

// The whole button follows the switch, so no unseen button lies over the result panel while it is off.
void PanelCertification::SetCloseIconActive(bool bActive) {
    GetObject("Close")->SetActive(bActive);
    GetObject("Icon")->SetActive(bActive);
}

// The Chinese text doubles as the lookup key: outside Chinese, kTipEmpty leads to
// "cert_tip_empty". A message not in the list, or one whose table entry is empty, comes back
// unchanged in Chinese.
std::string PanelCertification::TipText(std::string_view tip) {
    if (LanguageManager::IsChinese()) return std::string(tip);
    static constexpr std::pair<std::string_view, const char*> keys[] = {
        {kTipMinor, "cert_tip_minor"},         {kTipEmpty, "cert_tip_empty"},
        {kTipInvalid, "cert_tip_invalid"},     {kTipUnder12, "cert_tip_under12"},
        {kTipTestFailed, "cert_tip_failed"},   {kTipSuccess, "cert_tip_success"},
        {kTipLimit, "cert_tip_limit"},         {kTipOnlineFailed, "cert_tip_retry"},
    };
    for (const auto& [text, key] : keys) {
        if (text != tip) continue;
        std::string shown = LanguageManager::GetLanguage(key);
        return shown.empty() ? std::string(tip) : shown;
    }
    return std::string(tip);
}

// Returns the text after translation, so outside Chinese it may differ from the kTip constant that
// was passed in.
std::string PanelCertification::shownTip() const {
    if (!tipPanel || !tipPanel->activeSelf() || !tipText) return {};
    return tipText->text();
}

void PanelCertification::ShowTips(std::string_view tip, std::int64_t code) {
    if (tipText) tipText->setText(TipText(tip));
    success = code;
    // Only 100 swaps the form for the end art; with 1, for example, the form stays active behind
    // the result panel.
    if (form) form->SetActive(code != 100);
    if (endArt) endArt->SetActive(code == 100);
    if (tipPanel) tipPanel->SetActive(true);
}

void PanelCertification::Submit() {
    if (waitingOnline_) return;  // one online check at a time
    std::string name = Trim(nameInput ? nameInput->text() : "");
    std::string id = Trim(idInput ? idInput->text() : "");
    if (name.empty() || id.empty()) {
        ShowTips(kTipEmpty, 1);
        return;
    }
    if (!VerifuIDNumber::IsCN(name) || !VerifuIDNumber::isValidIdNo(id)) {
        ShowTips(kTipInvalid, 1);
        return;
    }
    // Comes after isValidIdNo, so the age is worked out only from a number that has passed the
    // format and date checks.
    if (!AgeTool::IsFullAge(id, 12)) {
        ShowTips(kTipUnder12, 1);
        return;
    }
    // The remote switch picks one of two ways: with it on, testIdentities is not consulted at all.
    if (SDK_CP_Manager::Inst().BRealIDVerification) {
        AliIDCheckAPI* api = AliIDCheckAPI::Inst();
        if (!api) return;
        UIManager::OpenUIWindow("PanelLoading");
        // Set before the call, so that an answer arriving at once would still be the one to reset
        // it.
        waitingOnline_ = true;
        // The answer can come long after Submit has returned, so id is copied into the callback
        // and the window is held by a Ref.
        api->VerifyFromAliyun(name, id, [self = engine::Ref<PanelCertification>(this), id](std::int64_t code) {
            // Done before the test of self, so the loading window goes away even when this window
            // no longer exists.
            if (UIManager::GetUI("PanelLoading")) UIManager::CloseUIWindow("PanelLoading");
            if (!self) return;
            self->waitingOnline_ = false;
            engine::Log::Infof("aliyun实名验证返回值：{}", code);
            if (code == 0) {
                self->ShowTips(kTipSuccess, 0);
                self->OnVerified(id);
            } else if (code == 100) {
                self->ShowTips(kTipLimit, 100);
            } else {
                // Keeps the real code, such as 2 for a network failure, in success; TipConfirm
                // treats it as a plain retry.
                self->ShowTips(kTipOnlineFailed, code);
            }
        });
        return;
    }
    if (testIdentities.Fails(id, name)) {
        ShowTips(kTipTestFailed, 1);
        return;
    }
    ShowTips(kTipSuccess, 0);
    OnVerified(id);
}

void PanelCertification::OnVerified(const std::string& id) {
    SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
    // CanPlayNow judges the play-time limit by this birth date. When none can be read from the
    // number, the stored one is left alone.
    if (auto birth = AgeTool::IdToBirth(id)) PlayerInfo::Inst().SetBornTime(*birth);
    if (ScriptMain* main = ScriptMain::Inst()) main->InitSDKAfterAgreement();
}

void PanelCertification::Btn_Close() {
    if (!SDK_CP_Manager::Inst().BVerifySkipOn()) return;
    if (ScriptMain* main = ScriptMain::Inst()) main->InitSDKAfterAgreement();
    SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
    // No result was shown on this path, so success may still hold an old failure; 0 makes
    // TipConfirm close the window and go on.
    success = 0;
    TipConfirm();
}

void PanelCertification::TipConfirm() {
    if (success == 100) {
        engine::Log::Info("防沉迷：退出游戏");
        if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
        return;
    }
    if (success != 0) {
        Clear();
        return;
    }
    if (tipPanel) tipPanel->SetActive(false);
    UIManager::CloseUIWindow(this);
    // VerifyGates opens this notice together with the identity window, so it must not outlive it.
    if (UIManager::GetUI("PanelTip")) UIManager::CloseUIWindow("PanelTip");
    if (ScriptMain* main = ScriptMain::Inst()) main->OnEnterSuccess();
}

}  // namespace game
