// Mixed into a component that the phone host calls by name: it lists the methods it answers, each taking
// one text argument. The host finds the receiver through its object's name and runs the method on the main
// thread.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class HostReceiver {
public:
    using Method = std::function<void(const std::string& arg)>;

    virtual ~HostReceiver() = default;

    bool AnswersHostMethod(const std::string& method) const { return methods_.contains(method); }
    // Runs the named method; false when this receiver does not answer it.
    bool ReceiveHostMessage(const std::string& method, const std::string& arg) const;
    std::vector<std::string> HostMethodNames() const;

    // Sees each message before it is delivered; false drops it. A session recording keeps them, a replay
    // delivers only its recorded ones. Empty = every message goes through.
    using DeliveryWatcher = std::function<bool(const std::string& objectName, const std::string& method,
                                               const std::string& arg)>;
    static DeliveryWatcher& Watcher();
    // Delivers a message to the first object with this name (scene order, inactive ones too), to the first
    // of its components that answers the method. Main thread. A missing object or method is logged and dropped;
    // an exception from the method is logged. Returns whether a method ran.
    static bool Deliver(Scene& scene, const std::string& objectName, const std::string& method,
                        const std::string& arg);

protected:
    void AnswerHostMethod(std::string method, Method fn) { methods_[std::move(method)] = std::move(fn); }

private:
    std::map<std::string, Method> methods_;
};

}  // namespace engine
