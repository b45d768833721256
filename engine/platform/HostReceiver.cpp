// Method tables of host receivers and the delivery of a host message to a named object.
#include "engine/platform/HostReceiver.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Finds the receiver of a host message by object name and runs the method it registered. Deliver
// asks the watcher first, searches the scene's roots depth first, parent before children, and
// hands the message to the first live component that answers the method. Messages without a taker
// are logged and dropped.
GameObject* FindNamed(GameObject* go, const std::string& name) {
    // An object being destroyed is passed over, but its children are still searched.
    if (go->name() == name && !go->IsDestroying()) return go;
    for (auto& child : go->children())
        if (GameObject* found = FindNamed(child.get(), name)) return found;
    return nullptr;
}

}  // namespace

bool HostReceiver::ReceiveHostMessage(const std::string& method, const std::string& arg) const {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    Method fn = it->second;  // the method may change the table
    fn(arg);
    return true;
}

std::vector<std::string> HostReceiver::HostMethodNames() const {
    std::vector<std::string> names;
    for (auto& [name, fn] : methods_) names.push_back(name);
    return names;
}

HostReceiver::DeliveryWatcher& HostReceiver::Watcher() {
    static DeliveryWatcher watcher;
    return watcher;
}

bool HostReceiver::Deliver(Scene& scene, const std::string& objectName, const std::string& method,
                           const std::string& arg) {
    // The watcher runs before the lookup, so it also sees messages whose object does not exist.
    if (Watcher() && !Watcher()(objectName, method, arg)) return false;
    GameObject* target = nullptr;
    for (auto& root : scene.roots())
        if ((target = FindNamed(root.get(), objectName))) break;
    if (!target) {
        Log::Warningf("host message {} to '{}': no such object", Log::Clip(method), Log::Clip(objectName));
        return false;
    }
    for (auto& component : target->components()) {
        auto* receiver = dynamic_cast<HostReceiver*>(component.get());
        if (!receiver || component->IsDestroying() || !receiver->AnswersHostMethod(method)) continue;
        try {
            receiver->ReceiveHostMessage(method, arg);
        } catch (const std::exception& e) {
            Log::Errorf("host message {} to '{}': {}", Log::Clip(method), Log::Clip(objectName), Log::Clip(e.what()));
        }
        // Reached after an exception too, because the method did run. Returning at once also means
        // the loop does not advance over a component list the method may have changed.
        return true;
    }
    Log::Warningf("host message {} to '{}': the object does not answer it", Log::Clip(method),
                  Log::Clip(objectName));
    return false;
}

}  // namespace engine
