// Base of an application state: its hooks and the windows it opened, in opening order.
#pragma once
#include <any>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/IStatusUIService.h"
#include "game/core/TypeName.h"

namespace game {

class IApplicationStatus {
public:
    using Args = std::vector<std::any>;

    virtual ~IApplicationStatus() = default;

    virtual void OnCreate() {}
    virtual void EnterStatusTestData() {}
    virtual void OnEnterStatus(const Args& args) { (void)args; }
    virtual void OnExitStatus() {}
    virtual void OnUpdate() {}
    virtual void OnReset() {}

    // The window manager sets this once it exists; null until then.
    static void SetUIService(IStatusUIService* service) { s_uiService = service; }
    static IStatusUIService* UIService() { return s_uiService; }

    // Windows this state opened that are still alive, oldest first.
    std::vector<engine::Behaviour*> uiWindows();
    size_t GetUICount();
    engine::Behaviour* GetTopUIWindow();
    // The first window whose object has that name.
    engine::Behaviour* GetUI(const std::string& name);
    template <class T>
    T* GetUI() {
        for (engine::Behaviour* w : uiWindows())
            if (auto* t = dynamic_cast<T*>(w)) return t;
        return nullptr;
    }

    engine::Behaviour* OpenUI(const std::string& name);
    template <class T>
    T* OpenUI() {
        return dynamic_cast<T*>(OpenUI(TypeNameOf<T>()));
    }
    template <class T>
    T* CreateUI() {
        return dynamic_cast<T*>(CreateUI(TypeNameOf<T>()));
    }
    engine::Behaviour* CreateUI(const std::string& name);

    // Closes a window this state opened; one it did not open is logged and left alone.
    void CloseUI(engine::Behaviour* window, bool isPlayAnim = true);
    // With no such window the miss is logged under the type's name, as for a window this state did not open.
    template <class T>
    void CloseUI(bool isPlayAnim = true) {
        if (T* w = GetUI<T>())
            CloseUI(w, isPlayAnim);
        else
            LogNotOpen(TypeNameOf<T>());
    }
    // A window of exactly type T was opened by this state and is open or opening.
    template <class T>
    bool IsOpenUI() {
        for (engine::Behaviour* w : uiWindows())
            if (typeid(*w) == typeid(T)) return s_uiService && s_uiService->IsOpen(w);
        return false;
    }
    void CloseAllUI(bool isPlayAnim = true);

protected:
    std::vector<engine::Ref<engine::Behaviour>> uiList;

private:
    static void LogNotOpen(const std::string& name);
    void AddOnce(engine::Behaviour* window);
    void Prune();
    static inline IStatusUIService* s_uiService = nullptr;
};

}  // namespace game
