// An application state's window bookkeeping; the window manager does the opening and closing.
#include "game/core/IApplicationStatus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

// Keeps the list of windows a state opened and passes the opening and closing on to the shared
// window service. Opening asks the service first and then records the window it returns; closing
// drops the entry first and then tells the service. An entry turns null when its window is
// destroyed elsewhere, so the list is pruned before it is read, counted or searched.
void IApplicationStatus::Prune() {
    // Windows destroyed elsewhere drop out of the list.
    std::erase_if(uiList, [](const engine::Ref<engine::Behaviour>& r) { return !r; });
}

std::vector<engine::Behaviour*> IApplicationStatus::uiWindows() {
    Prune();
    std::vector<engine::Behaviour*> out;
    out.reserve(uiList.size());
    for (auto& r : uiList) out.push_back(r.get());
    return out;
}

size_t IApplicationStatus::GetUICount() {
    Prune();
    return uiList.size();
}

engine::Behaviour* IApplicationStatus::GetTopUIWindow() {
    Prune();
    return uiList.empty() ? nullptr : uiList.back().get();
}

engine::Behaviour* IApplicationStatus::GetUI(const std::string& name) {
    for (engine::Behaviour* w : uiWindows())
        if (w->gameObject() && w->gameObject()->name() == name) return w;
    return nullptr;
}

// A null from a failed open is ignored. A window already listed keeps its place, so opening it
// again does not make it the top one.
void IApplicationStatus::AddOnce(engine::Behaviour* window) {
    if (!window) return;
    Prune();
    for (auto& r : uiList)
        if (r.get() == window) return;
    uiList.emplace_back(window);
}

engine::Behaviour* IApplicationStatus::OpenUI(const std::string& name) {
    if (!s_uiService) {
        engine::Log::Error("IApplicationStatus OpenUI without a window manager -> " + name);
        return nullptr;
    }
    engine::Behaviour* w = s_uiService->OpenUI(name);
    AddOnce(w);
    return w;
}

engine::Behaviour* IApplicationStatus::CreateUI(const std::string& name) {
    if (!s_uiService) {
        engine::Log::Error("IApplicationStatus CreateUI without a window manager -> " + name);
        return nullptr;
    }
    engine::Behaviour* w = s_uiService->CreateUI(name);
    // A created window is listed while still hidden, so it counts in GetUICount and can be what
    // GetTopUIWindow returns.
    AddOnce(w);
    return w;
}

void IApplicationStatus::LogNotOpen(const std::string& name) {
    engine::Log::Error("UI window not open from status :" + name);
}

void IApplicationStatus::CloseUI(engine::Behaviour* window, bool isPlayAnim) {
    Prune();
    auto it = std::find_if(uiList.begin(), uiList.end(), [&](auto& r) { return r.get() == window; });
    if (!window || it == uiList.end()) {
        LogNotOpen(window && window->gameObject() ? window->gameObject()->name() : "null");
        return;
    }
    // Dropped before the service is called, so code that runs during the close no longer finds the
    // window in this state.
    uiList.erase(it);
    if (s_uiService) s_uiService->CloseUI(window, isPlayAnim);
}

void IApplicationStatus::CloseAllUI(bool isPlayAnim) {
    // uiWindows returns a separate vector, so CloseUI can erase from uiList while this loop runs.
    // The oldest window closes first.
    for (engine::Behaviour* w : uiWindows()) CloseUI(w, isPlayAnim);
}

}  // namespace game
