// Window event listeners and their guarded dispatch.
#include "game/ui/UISystemManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/ui/UIWindowBase.h"

namespace game {

// Keeps window listeners in two static tables, one by event and one by window name and then event.
// Registering creates missing entries, while removing from a missing entry only logs an error.
// Dispatch runs the matching chain of each table under its own guard.
std::map<UIEvent, UICallBackChain> UISystemManager::allUIEvents;
std::map<std::string, std::map<UIEvent, UICallBackChain>> UISystemManager::singleUIEvents;

void UISystemManager::RegisterAllUIEvent(UIEvent uiEvent, const UICallBack& callBack) {
    allUIEvents[uiEvent].Add(callBack);
}

void UISystemManager::RemoveAllUIEvent(UIEvent uiEvent, const UICallBack& callBack) {
    auto it = allUIEvents.find(uiEvent);
    // Looking up with find keeps a failed removal from inserting an empty chain.
    if (it == allUIEvents.end()) {
        engine::Log::Error(std::string("RemoveAllUIEvent don't exits: ") + UIEventName(uiEvent));
        return;
    }
    it->second.Remove(callBack);
}

void UISystemManager::RegisterEvent(const std::string& uiName, UIEvent uiEvent, const UICallBack& callBack) {
    singleUIEvents[uiName][uiEvent].Add(callBack);
}

void UISystemManager::RemoveEvent(const std::string& uiName, UIEvent uiEvent, const UICallBack& callBack) {
    auto byName = singleUIEvents.find(uiName);
    if (byName == singleUIEvents.end() || !byName->second.count(uiEvent)) {
        engine::Log::Error("RemoveEvent 不存在的事件！ UIName " + uiName + " UIEvent " +
                           UIEventName(uiEvent));
        return;
    }
    byName->second[uiEvent].Remove(callBack);
}

namespace {
// An exception that leaves the chain is logged and stops here, so a failure in the chain for all
// windows does not keep the named chain from running.
void RunGuarded(const UICallBackChain& chain, UIWindowBase* ui, const UIArgs& objs) {
    try {
        chain(ui, objs);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("disaptch + ") + e.what());
    } catch (...) {
        engine::Log::Error("disaptch + unknown error");
    }
}
}  // namespace

void UISystemManager::Dispatch(UIWindowBase* ui, UIEvent uiEvent, const UIArgs& objs) {
    if (!ui) {
        engine::Log::Error("ui dispatch is null");
        return;
    }
    // The name is copied before any listener runs, so the second lookup uses it even if a listener
    // renames the window.
    const std::string name = ui->name();
    if (auto it = allUIEvents.find(uiEvent); it != allUIEvents.end()) RunGuarded(it->second, ui, objs);
    // This table is searched after the first chain has run, so a named listener added by that
    // chain is found.
    if (auto byName = singleUIEvents.find(name); byName != singleUIEvents.end())
        if (auto it = byName->second.find(uiEvent); it != byName->second.end())
            RunGuarded(it->second, ui, objs);
}

void UISystemManager::Clear() {
    allUIEvents.clear();
    singleUIEvents.clear();
}

}  // namespace game
