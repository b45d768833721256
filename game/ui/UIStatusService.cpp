// Hooks the window manager into the application manager's start-up and the application states.
#include "game/ui/UIStatusService.h"

#include "game/core/ApplicationManager.h"
#include "game/core/IApplicationStatus.h"
#include "game/ui/UIManager.h"

namespace game {

// Forwards the application states' window calls to UIManager. During static initialisation
// InitWindowManager is put into the application manager's start-up hook; when the hook runs, it
// initialises UIManager first and then hands the single instance to IApplicationStatus.
engine::Behaviour* UIStatusService::OpenUI(const std::string& name) { return UIManager::OpenUIWindow(name); }

engine::Behaviour* UIStatusService::CreateUI(const std::string& name) {
    return UIManager::CreateUIWindow(name);
}

void UIStatusService::CloseUI(engine::Behaviour* window, bool isPlayAnim) {
    // The cast gives null for a null pointer or a behaviour that is not a window, and such a call
    // does nothing.
    if (auto* ui = dynamic_cast<UIWindowBase*>(window)) UIManager::CloseUIWindow(ui, isPlayAnim);
}

bool UIStatusService::IsOpen(const engine::Behaviour* window) const {
    // A window still playing its opening animation counts as open; one that is closing, hidden or
    // newly created does not.
    auto* ui = dynamic_cast<const UIWindowBase*>(window);
    return ui && (ui->windowStatus == UIWindowBase::WindowStatus::Open ||
                  ui->windowStatus == UIWindowBase::WindowStatus::OpenAnim);
}

UIStatusService& UIStatusService::Inst() {
    static UIStatusService service;
    return service;
}

void UIStatusService::InitWindowManager() {
    UIManager::Init();
    IApplicationStatus::SetUIService(&Inst());
}

void UIStatusService::Install() {
    ApplicationManager::WindowManagerInit() = &UIStatusService::InitWindowManager;
}

namespace {
const bool installed = [] {
    UIStatusService::Install();
    return true;
}();
}  // namespace

}  // namespace game
