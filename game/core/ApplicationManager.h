// The scene component that brings up the runtime services and forwards the frame to the update chains.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/CallbackChain.h"
#include "game/core/DebugPanelView.h"

namespace game {

class ApplicationManager : public engine::Behaviour {
public:
    // Services append their per-frame functions here (timers first, then the application states).
    static inline CallbackChain s_Update{"ApplicationManager s_Update"};
    static inline CallbackChain s_LateUpdate{"ApplicationManager s_LateUpdate"};
    static inline CallbackChain s_FixedUpdate{"ApplicationManager s_FixedUpdate"};

    // Scene settings.
    bool isLogError = false;  // mirror log lines in the on-screen debug panel
    bool logEnable = true;    // the engine's console log output is on

    // The one instance: set when it wakes, else looked up in the current scene. May be null.
    static ApplicationManager* Instance();

    // Subscribes the debug panel (with isLogError), applies the log switch, then initialises in order:
    // resource paths, timers, input, the window manager, the application states. Runs once.
    void AppLaunch();
    bool launched() const { return launched_; }

    // Seams filled by the window manager. Both are optional: without them the steps are skipped.
    // Initialises the window manager during AppLaunch (after input, before the application states).
    static std::function<void()>& WindowManagerInit();
    // Builds the debug panel ("PanelDebug" under the pop-up layer, its text at
    // "Scroll View/Viewport/debugText"); called on the first log line when isLogError is set.
    static std::function<std::unique_ptr<DebugPanelView>()>& DebugPanelFactory();

    // The mirrored log text and the panel, when one was built.
    const std::string& debugText() const { return debugText_; }
    DebugPanelView* debugPanel() const { return debugPanel_.get(); }
    bool subscribedToLog() const { return logListener_ != 0; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct PendingLine {
        engine::LogLevel level;
        std::string text;
    };
    void OnLogMessage(engine::LogLevel level, const std::string& text);
    void ShowLogLine(const PendingLine& line);
    void FlushPendingLines();
    void TrimDebugText();

    static constexpr size_t kMaxDebugText = 64 * 1024;

    bool launched_ = false;
    int logListener_ = 0;
    std::thread::id mainThread_;
    std::mutex pendingMutex_;
    std::vector<PendingLine> pendingLines_;  // lines logged off the main thread, shown next frame
    bool panelTried_ = false;
    std::unique_ptr<DebugPanelView> debugPanel_;
    std::string debugText_;

    static inline engine::Ref<ApplicationManager> s_instance;
};

}  // namespace game
