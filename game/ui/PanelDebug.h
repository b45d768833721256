// The on-screen log panel: built from the template "PanelDebug" under the pop-up layer on the first log line.
#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/DebugPanelView.h"

namespace engine {
class Text;
}

namespace game {

class PanelDebug : public DebugPanelView {
public:
    static constexpr const char* kTemplate = "PanelDebug";
    static constexpr const char* kTextPath = "Scroll View/Viewport/debugText";

    // Builds the panel (hidden by the caller); throws when the template or its text is missing.
    static std::unique_ptr<DebugPanelView> Create();
    // Makes Create the application manager's debug panel factory (done once at program start).
    static void Install();

    explicit PanelDebug(engine::GameObject* panel);

    void SetText(const std::string& text) override;
    void SetShown(bool shown) override;
    void ScrollToBottom() override;

    engine::GameObject* panel() const { return panel_.get(); }
    engine::Text* text() const { return debugText_.get(); }

private:
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> debugText_;
};

}  // namespace game
