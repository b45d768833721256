// The settings window: music, effects and vibration toggles, the version line and the language switch.
#pragma once
#include <functional>
#include <string>
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelSetting : public UIWindowBase {
public:
    // The language mark, placed at +markX for Chinese and -markX for English (template values).
    engine::Ref<engine::GameObject> languageRect;
    float languageMarkX = 40;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    engine::Toggle* GetToogle(const char* name);
    void Btn_Language();
    void Btn_Confirm();
    void Btn_Cancel();
    static void ShowSaveResult(const std::function<std::string()>& hook);

    int soundId_ = 0, musicId_ = 0, vibrateId_ = 0;
    int languageId_ = 0, confirmId_ = 0, cancelId_ = 0;
    int exportId_ = 0, importId_ = 0;
};

}  // namespace game
