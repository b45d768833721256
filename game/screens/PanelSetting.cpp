// Settings window. "ToggleSound" drives the music and "ToggleMusic" the effects, as the layout has always had it.
#include "game/screens/PanelSetting.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/platform/Host.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/screens/PanelLaunch.h"
#include "game/screens/SaveTransferHooks.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows the current settings and passes changes straight on to ScriptMain. OnOpen first copies the
// stored state into the toggles, then adds the listeners and keeps their ids; OnClose removes them
// by those ids. The two must stay paired, or a reopened window would answer each change twice. The
// language button only opens a confirmation panel, and confirming it switches the language and
// quits the game.
LK_REGISTER_COMPONENT(PanelSetting);

void PanelSetting::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    if (auto it = fields.find("languageRect"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { languageRect = g; });
    // A template without this field keeps the default from the header.
    languageMarkX = fields.value("languageMarkX", languageMarkX);
}

// A missing Toggle component is logged and returned as null, so callers test the result and the
// other toggles go on working.
engine::Toggle* PanelSetting::GetToogle(const char* name) {
    engine::Toggle* t = GetObject(name)->GetComponent<engine::Toggle>();
    if (!t) engine::Log::Errorf("get compoment is not find -> {} Toggle", name);
    return t;
}

void PanelSetting::OnInit() {
    UIWindowBase::OnInit();
    // Added once and not removed in OnClose, unlike the listeners of OnOpen, so no id is kept.
    AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this); });
}

void PanelSetting::OnOpen() {
    UIWindowBase::OnOpen();
    ScriptMain* main = ScriptMain::Inst();
    engine::Toggle* sound = GetToogle("ToggleSound");
    engine::Toggle* music = GetToogle("ToggleMusic");
    engine::Toggle* vibrate = GetToogle("ToggleVibrate");
    if (main) {
        // The toggles show "on" while the stored flags mean "muted", hence the negation here and
        // in the listeners. Setting them without notifying keeps the refresh from counting as a
        // player's change.
        if (sound) sound->SetIsOnWithoutNotify(!main->GetMute());
        if (music) music->SetIsOnWithoutNotify(!main->GetMuteSound());
        if (vibrate) vibrate->SetIsOnWithoutNotify(main->GetVibrateState());
    }
    if (sound)
        soundId_ = sound->onValueChanged.Add([](bool on) {
            // ScriptMain is looked up at each change instead of capturing main, so the listener
            // does not depend on a pointer taken at opening.
            if (ScriptMain* m = ScriptMain::Inst()) m->SetMute(!on);
            PlaySound::Play(PlaySound::Source::Game, "button");
        });
    if (music)
        musicId_ = music->onValueChanged.Add([](bool on) {
            if (ScriptMain* m = ScriptMain::Inst()) m->SetMuteSound(!on);
            PlaySound::Play(PlaySound::Source::Game, "button");
        });
    if (vibrate)
        vibrateId_ = vibrate->onValueChanged.Add([](bool on) {
            if (ScriptMain* m = ScriptMain::Inst()) m->SetVibrate(on);
            PlaySound::Play(PlaySound::Source::Game, "button");
        });
    languageId_ = AddOnClickListener("Language", [this] { Btn_Language(); });
    confirmId_ = AddOnClickListener("Confirm", [this] { Btn_Confirm(); });
    cancelId_ = AddOnClickListener("Cancel", [this] { Btn_Cancel(); });
    // With the default of 40 the mark sits at x = 40 for Chinese and at -40 otherwise; y becomes 0
    // and z is kept.
    if (engine::GameObject* mark = languageRect.get())
        mark->rect().anchoredPosition = {LanguageManager::IsChinese() ? languageMarkX : -languageMarkX, 0,
                                         mark->rect().anchoredPosition.z};
    if (engine::Text* version = GetText("version")) version->setText(PanelLaunch::VersionText());
    // Hidden at each opening, so a question left unanswered last time does not come back.
    GetObject("panelConfirm")->SetActive(false);
    // The row needs both hooks; with only one of them installed it stays hidden.
    if (engine::GameObject* row = GetObject("SaveRow")) row->SetActive(SaveTransferHooks::Installed());
    // The hook is fetched at the click, so one replaced while the window is open is the one that
    // runs.
    exportId_ = AddOnClickListener("ExportSave", [] { ShowSaveResult(SaveTransferHooks::Export()); });
    importId_ = AddOnClickListener("ImportSave", [] { ShowSaveResult(SaveTransferHooks::Import()); });
}

// An unset hook does nothing, and an empty answer shows no tip.
void PanelSetting::ShowSaveResult(const std::function<std::string()>& hook) {
    if (!hook) return;
    std::string said = hook();
    if (Tips* tips = Tips::Inst(); tips && !said.empty()) tips->ShowTips(said);
}

void PanelSetting::OnClose() {
    // The toggles are looked up again because only the listener ids are kept between opening and
    // closing.
    if (engine::Toggle* t = GetToogle("ToggleSound")) t->onValueChanged.Remove(soundId_);
    if (engine::Toggle* t = GetToogle("ToggleMusic")) t->onValueChanged.Remove(musicId_);
    if (engine::Toggle* t = GetToogle("ToggleVibrate")) t->onValueChanged.Remove(vibrateId_);
    RemoveOnClickListener("Language", languageId_);
    RemoveOnClickListener("Confirm", confirmId_);
    RemoveOnClickListener("Cancel", cancelId_);
    RemoveOnClickListener("ExportSave", exportId_);
    RemoveOnClickListener("ImportSave", importId_);
    soundId_ = musicId_ = vibrateId_ = languageId_ = confirmId_ = cancelId_ = exportId_ = importId_ = 0;
}

// Only asks; the language changes in Btn_Confirm.
void PanelSetting::Btn_Language() { GetObject("panelConfirm")->SetActive(true); }

void PanelSetting::Btn_Cancel() { GetObject("panelConfirm")->SetActive(false); }

void PanelSetting::Btn_Confirm() {
    // Takes effect at the next start: the tables of this run stay as they are.
    LanguageManager::SetIsChinese(!LanguageManager::IsChinese());
    engine::Log::Infof("language switched to {}; quitting", LanguageManager::IsChinese() ? "English" : "Chinese");
    if (ScriptMain* m = ScriptMain::Inst()) m->OnApplicationQuit();
    if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
    // So that the player never finds the window gone: where the platform can, the game starts again.
    engine::Host::Get().StartAgainAfterQuit();
}

}  // namespace game
