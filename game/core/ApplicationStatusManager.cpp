// Entering and leaving application states.
#include "game/core/ApplicationStatusManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/ApplicationManager.h"

namespace game {

// Keeps application states by name, building each from its registered factory on first use and
// reusing it afterwards. Init hooks Update into the application's update chain, which drives only
// the current state. A switch exits the old state, makes the new one current, enters it and then
// calls the change callback; exceptions from these three calls are logged and don't stop the
// switch.
std::map<std::string, ApplicationStatusManager::Factory>& ApplicationStatusManager::Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
}

void ApplicationStatusManager::Init() {
    // A non-zero hook means Update is already chained; a second one would run the state twice per
    // frame.
    if (updateHook_) return;
    updateHook_ =
        ApplicationManager::s_Update.Add("ApplicationStatusManager", &ApplicationStatusManager::Update);
}

void ApplicationStatusManager::Update() {
    if (curAppStatus) curAppStatus->OnUpdate();
}

void ApplicationStatusManager::EnterStatus(const std::string& name, const Args& args) {
    // Asking for the state that is already current does nothing, and the new args are dropped.
    if (curAppStatus && curAppStatusName == name) return;
    EnterStatusLogic(name, args);
}

void ApplicationStatusManager::EnterStatusLogic(const std::string& name, const Args& args) {
    // Checked first: an unknown name must not leave the old state exited with nothing current.
    if (!status.count(name) && !Factories().count(name))
        throw std::runtime_error("status not exist ->" + name);
    if (curAppStatus) {
        try {
            curAppStatus->OnExitStatus();
        } catch (const std::exception& e) {
            engine::Log::Error("ExistStatus error " + name + e.what());
        }
    }
    IApplicationStatus* next = GetStatus(name);
    // Name and pointer change before OnEnterStatus, so code called from there already sees the new
    // state as current.
    curAppStatusName = name;
    curAppStatus = next;
    try {
        next->OnEnterStatus(args);
    } catch (const std::exception& e) {
        engine::Log::Error("EnterStatus error " + name + e.what());
    }
    if (OnStatusChangeCallBack) {
        try {
            OnStatusChangeCallBack(next);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("OnStatusChangeCallBack error ") + e.what());
        }
    }
}

IApplicationStatus* ApplicationStatusManager::GetStatus(const std::string& name) {
    auto it = status.find(name);
    if (it != status.end()) return it->second.get();
    return CreateStatus(name);
}

IApplicationStatus* ApplicationStatusManager::CreateStatus(const std::string& name) {
    // A state is made once; replacing it would leave curAppStatus pointing at a deleted object.
    if (auto it = status.find(name); it != status.end()) return it->second.get();
    auto& factories = Factories();
    auto f = factories.find(name);
    if (f == factories.end()) throw std::runtime_error("status not exist ->" + name);
    std::unique_ptr<IApplicationStatus> created = f->second();
    // Runs before the state is stored, so if it throws nothing is kept and the next request builds
    // a fresh one.
    created->OnCreate();
    IApplicationStatus* raw = created.get();
    status[name] = std::move(created);
    return raw;
}

void ApplicationStatusManager::Reset() {
    if (updateHook_) ApplicationManager::s_Update.Remove(updateHook_);
    updateHook_ = 0;
    // The map owns the states and this is a plain pointer into it, so it is cleared before the
    // map. The current state gets no OnExitStatus call here.
    curAppStatus = nullptr;
    curAppStatusName.clear();
    OnStatusChangeCallBack = nullptr;
    status.clear();
}

}  // namespace game
