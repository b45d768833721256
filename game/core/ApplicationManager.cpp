// Application start-up order, the frame forwarding and the on-screen log mirror.
#include "game/core/ApplicationManager.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/ApplicationStatusManager.h"
#include "game/ui/InputManager.h"
#include "game/ui/ResPath.h"
#include "game/ui/Timer.h"

namespace game {

// Starts the services once through AppLaunch, then forwards each engine update to the static
// chains the services hook into. With isLogError set, it also listens to the log and builds up a
// coloured text for the debug panel. Lines from other threads wait in a mutex-guarded queue until
// the main thread drains it, in Update or when it logs a line itself.
LK_REGISTER_COMPONENT(ApplicationManager);

ApplicationManager* ApplicationManager::Instance() {
    if (ApplicationManager* m = s_instance.get()) return m;
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (auto& root : scene->roots()) {
            if (root->IsDestroying()) continue;
            if (auto* m = root->GetComponentInChildren<ApplicationManager>(true)) {
                s_instance.Reset(m);
                return m;
            }
        }
    }
    return nullptr;
}

// The static is built on first call, so the hook can be filled during static initialisation,
// whatever the order of the source files.
std::function<void()>& ApplicationManager::WindowManagerInit() {
    static std::function<void()> init;
    return init;
}

std::function<std::unique_ptr<DebugPanelView>()>& ApplicationManager::DebugPanelFactory() {
    static std::function<std::unique_ptr<DebugPanelView>()> factory;
    return factory;
}

void ApplicationManager::Read(const engine::Json& fields, engine::TemplateContext&) {
    isLogError = fields.value("isLogError", isLogError);
    logEnable = fields.value("logEnable", logEnable);
}

void ApplicationManager::Awake() {
    mainThread_ = std::this_thread::get_id();
    // The first instance to wake keeps the slot; a later one doesn't replace it.
    if (!s_instance) s_instance.Reset(this);
}

void ApplicationManager::AppLaunch() {
    if (launched_) {
        engine::Log::Warning("ApplicationManager AppLaunch called twice");
        return;
    }
    launched_ = true;
    // Set before the listener is added, because OnLogMessage compares against it to decide whether
    // a line must be queued.
    mainThread_ = std::this_thread::get_id();
    if (isLogError)
        logListener_ = engine::Log::AddListener(
            [this](engine::LogLevel level, const std::string& text) { OnLogMessage(level, text); });
    // One scene for the whole run, so this object needs no keep-alive; the platform keeps the screen on and
    // the app running in the background.
    engine::Log::SetConsoleEnabled(logEnable);

    ResPath::Init();
    Timer::Init();
    InputManager::Init();
    if (auto& init = WindowManagerInit()) init();
    ApplicationStatusManager::Init();
}

void ApplicationManager::Update() {
    FlushPendingLines();
    if (!s_Update.empty()) s_Update.Invoke();
}

void ApplicationManager::LateUpdate() {
    if (!s_LateUpdate.empty()) s_LateUpdate.Invoke();
}

void ApplicationManager::FixedUpdate() {
    if (!s_FixedUpdate.empty()) s_FixedUpdate.Invoke();
}

void ApplicationManager::OnDestroy() {
    if (logListener_) engine::Log::RemoveListener(logListener_);
    logListener_ = 0;
    debugPanel_.reset();
    if (s_instance.get() == this) s_instance.Reset();
}

void ApplicationManager::OnLogMessage(engine::LogLevel level, const std::string& text) {
    // The host thread may log too; scene objects are only touched on the main thread.
    if (std::this_thread::get_id() != mainThread_) {
        std::lock_guard lock(pendingMutex_);
        pendingLines_.push_back({level, text});
        return;
    }
    // Queued lines go first, so they stay ahead of the line being logged now.
    FlushPendingLines();
    ShowLogLine({level, text});
}

void ApplicationManager::FlushPendingLines() {
    std::vector<PendingLine> lines;
    {
        std::lock_guard lock(pendingMutex_);
        // The swap keeps the lock short and releases it before ShowLogLine, which can log an error
        // itself and so come back to this non-recursive mutex.
        lines.swap(pendingLines_);
    }
    for (auto& l : lines) ShowLogLine(l);
}

void ApplicationManager::TrimDebugText() {
    // A long session would otherwise grow the panel's text without end; keep the newest half.
    if (debugText_.size() <= kMaxDebugText) return;
    // With the limit at 65536, a text of 70000 characters is searched from 37232, and the cut
    // falls after the next newline, so at most 32767 characters remain and no line is split.
    size_t cut = debugText_.find('\n', debugText_.size() - kMaxDebugText / 2);
    if (cut == std::string::npos) return;
    cut += 1;
    // An error entry closes its tag after its newline, so the cut would leave a stray closing tag
    // at the front.
    if (debugText_.compare(cut, 8, "</color>") == 0) cut += 8;
    debugText_.erase(0, cut);
}

void ApplicationManager::ShowLogLine(const PendingLine& line) {
    if (!panelTried_) {
        // Set before the factory runs, so a failed build isn't repeated and the error logged below
        // can't start another one.
        panelTried_ = true;
        if (auto& factory = DebugPanelFactory()) {
            try {
                debugPanel_ = factory();
            } catch (const std::exception& e) {
                engine::Log::Errorf("PanelDebug: {}", e.what());
            }
            if (debugPanel_) debugPanel_->SetShown(false);
        }
    }
    // Our log carries no stack traces, so the trace part of each entry is empty.
    const bool isError = line.level == engine::LogLevel::Error;
    if (isError)
        debugText_ += "<color=red>" + line.text + "\n" + "</color>";
    else
        debugText_ += line.text + "\n";
    TrimDebugText();
    if (!debugPanel_) return;
    debugPanel_->SetText(debugText_);
    if (isError) {
        debugPanel_->ScrollToBottom();
        debugPanel_->SetShown(true);
    }
}

}  // namespace game
