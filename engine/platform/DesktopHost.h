// The phone host on the desktop: answers the host methods from a HostConfig, delivers host messages to
// named objects at the start of each frame, and pushes the remote configuration to the "AndroidAgent"
// bridge from its own thread once the bridge exists (and again on "RequestRemoteConfig").
#pragma once
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/platform/CallbackThread.h"
#include "engine/platform/Host.h"
#include "engine/platform/HostConfig.h"

namespace engine {

class Engine;

class DesktopHost : public Host {
public:
    static constexpr const char* kBridgeObject = "AndroidAgent";

    explicit DesktopHost(HostConfig config = {});
    ~DesktopHost() override;

    const HostConfig& config() const { return config_; }
    void StartAgainAfterQuit() override { startAgain_ = true; }
    // Whether the run that ends now asked for a new start (read by the launcher after the main loop).
    bool startAgainAfterQuit() const { return startAgain_; }

    bool HasActivity() const override { return true; }
    std::optional<std::string> Call(std::string_view object, std::string_view method,
                                    const std::vector<std::string>& args = {}) override;
    void PostMessage(std::string objectName, std::string method, std::string arg) override;

    int SdkLevel() const override { return config_.sdkLevel; }
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

    void SetClipboard(const std::string& text) override;
    std::string Clipboard() const override;
    void Vibrate(int64_t milliseconds) override;
    int64_t lastVibration() const { return lastVibration_; }
    bool NetworkReachable() const override { return true; }
    std::string DeviceUniqueId() const override { return config_.deviceUniqueId; }
    std::string AppVersion() const override { return config_.appVersion; }
    int CutoutHeight() const override { return config_.cutoutHeight; }
    int HomeBarHeight() const override { return config_.homeBarHeight; }
    std::string Setting(const std::string& key) const override {
        auto it = config_.settings.find(key);
        return it == config_.settings.end() ? std::string() : it->second;
    }

    void Flush() override { worker_.WaitIdle(); }

    // Hooks the message delivery into the running engine's frame (again after the engine was replaced).
    // Main thread; Host::Get() calls it.
    void Attach();
    // Runs the messages posted so far (the frame hook calls it).
    void DeliverMessages();
    // Posts the remote configuration to the bridge from the host's thread.
    void PushRemoteConfig();

private:
    bool startAgain_ = false;
    struct Message {
        std::string object, method, arg;
    };

    HostConfig config_;
    mutable std::mutex mutex_;
    std::vector<Message> inbox_;
    std::vector<Message> delivering_;
    std::string clipboard_;
    std::set<std::string> granted_;
    int64_t lastVibration_ = 0;
    bool pushPending_ = true;
    std::weak_ptr<char> hookAlive_;  // expires with the engine the hook was added to
    Engine* hookedEngine_ = nullptr;
    int hookId_ = 0;
    CallbackThread worker_;
};

}  // namespace engine
