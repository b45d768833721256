// The launch screen: a progress bar that fills in three steps while start-up works, and the version line.
#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelLaunch : public UIWindowBase {
public:
    // The filled image used as the bar (template field "slider").
    engine::Ref<engine::Image> slider;

    // The version line: "Version: " + version name + "(" + build code + ")".
    static std::string VersionText();

    void OnOpen() override;
    // Fills the bar 0.3, 0.9, 1; then closes the screen and runs ScriptMain::RealyStart.
    void StartLaunch();
    bool launching() const { return launching_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    engine::Routine Launch();
    bool launching_ = false;
};

}  // namespace game
