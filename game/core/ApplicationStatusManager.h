// The application-state registry: states by name, the current one, and its per-frame hook.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/IApplicationStatus.h"
#include "game/core/TypeName.h"

namespace game {

class ApplicationStatusManager {
public:
    using Args = IApplicationStatus::Args;
    using Factory = std::function<std::unique_ptr<IApplicationStatus>()>;

    static inline std::map<std::string, std::unique_ptr<IApplicationStatus>> status;
    static inline IApplicationStatus* curAppStatus = nullptr;  // owned by `status`
    static inline std::string curAppStatusName;
    static inline std::function<void(IApplicationStatus*)> OnStatusChangeCallBack;

    // Appends the current state's OnUpdate to the application manager's per-frame chain (once).
    static void Init();

    // Makes a state type creatable by name (the game's own state types register here).
    template <class T>
    static void RegisterStatus(const std::string& name = TypeNameOf<T>()) {
        Factories()[name] = [] { return std::unique_ptr<IApplicationStatus>(new T()); };
    }

    // Enters the named state unless it is already current.
    static void EnterStatus(const std::string& name, const Args& args = {});
    template <class T>
    static void EnterStatus(const Args& args = {}) {
        EnsureRegistered<T>();
        EnterStatus(TypeNameOf<T>(), args);
    }
    // Enters even when the state is already current.
    template <class T>
    static void ForceEnterStatus(const Args& args = {}) {
        EnsureRegistered<T>();
        EnterStatusLogic(TypeNameOf<T>(), args);
    }

    // The named state, created on first use; throws when no state type has that name.
    static IApplicationStatus* GetStatus(const std::string& name);
    // Creates the state (default constructor, then OnCreate) and stores it under the name; an existing one
    // is returned as it is.
    static IApplicationStatus* CreateStatus(const std::string& name);

    // Drops every state, the current one and the hook (tests only).
    static void Reset();

private:
    template <class T>
    static void EnsureRegistered() {
        if (!Factories().count(TypeNameOf<T>())) RegisterStatus<T>();
    }
    static void EnterStatusLogic(const std::string& name, const Args& args);
    static void Update();
    static std::map<std::string, Factory>& Factories();
    static inline int updateHook_ = 0;
};

}  // namespace game
