// The bridge object the phone host calls by name. Host calls and SDK callbacks may come on any thread, so
// they only post a task here; the tasks run on the main thread once per frame, in posting order.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/HostReceiver.h"

namespace game {

class AndroidAgent : public engine::Behaviour, public engine::HostReceiver {
public:
    using Task = std::function<void()>;
    static constexpr const char* kObjectName = "AndroidAgent";

    AndroidAgent();

    // The bridge, created as a scene root when missing. Main thread; null when no scene is running.
    static AndroidAgent* Instance();
    static bool Exists() { return static_cast<bool>(instance); }
    // Any thread.
    static void PostTask(Task task);
    // Runs the tasks posted before the call; one that throws is logged and the next still runs. A task
    // posted meanwhile waits for the next call. The frame hook calls this once per frame.
    static void RunPostedTasks();
    // Forgets every task (tests, and when the bridge goes).
    static void ClearTasks();
    static size_t PendingTaskCount();

    // Remote configuration pushed by the host.
    void SetVerifyVersion(const std::string& version);
    void SetRealIDVerify(const std::string& isOn);
    void SetAdSwitch(const std::string& isOn);
    void SetVerifySkipOn(const std::string& isOn);
    void SetShareCode(const std::string& url);

    // True when a piece of the host's version list is this version name (spaces, commas and full-width
    // commas around the list and white space around each piece do not count).
    static bool VersionListHas(const std::string& list, const std::string& versionName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<AndroidAgent> instance;
    static inline std::mutex postLock;
    static inline std::vector<Task> postTasks;
    static inline std::vector<Task> executing;
    int hookId_ = 0;
};

}  // namespace game
