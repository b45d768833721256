// Listeners for the steps of windows' lives: for every window, or for the windows of one name.
#pragma once
#include <map>
#include <string>

#include "game/ui/UICallBackChain.h"
#include "game/ui/UIType.h"

namespace game {

class UISystemManager {
public:
    static std::map<UIEvent, UICallBackChain> allUIEvents;
    static std::map<std::string, std::map<UIEvent, UICallBackChain>> singleUIEvents;

    static void RegisterAllUIEvent(UIEvent uiEvent, const UICallBack& callBack);
    static void RemoveAllUIEvent(UIEvent uiEvent, const UICallBack& callBack);
    static void RegisterEvent(const std::string& uiName, UIEvent uiEvent, const UICallBack& callBack);
    static void RemoveEvent(const std::string& uiName, UIEvent uiEvent, const UICallBack& callBack);
    // Runs the listeners for every window, then those for this window's name; errors are logged.
    static void Dispatch(UIWindowBase* ui, UIEvent uiEvent, const UIArgs& objs = {});

    static void Clear();
};

}  // namespace game
