// The ad provider of a phone build: asks the host activity to show rewarded videos, interstitials and banners
// and takes the ad SDK's answers back as host messages to the object "AdBridge" (see docs/android.md).
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/platform/AdSdk.h"

namespace engine {

class HostAdSdk : public AdSdk {
public:
    // The object name the host addresses its ad answers to.
    static constexpr const char* kObjectName = "AdBridge";
    // Error codes this provider reports itself (the host's own codes pass through unchanged).
    static constexpr int kErrorNoHost = -100;       // the host does not offer the method
    static constexpr int kErrorClosedEarly = -101;  // closed before the reward
    static constexpr int kErrorBadAnswer = -102;    // an answer that could not be read

    void Init(std::function<void(const Json& info)> onSuccess, ErrorFn onFail) override;
    void Preload(int style) override;
    void Show(int style, ErrorFn onError, std::function<void(int style)> onSuccess) override;
    void ShowBanner(int location, BannerCallbacks callbacks) override;
    void CloseBanner(int handle) override;
    void DebugLog(const std::string& line) override;
    void CancelAll() override;

    // A host message for kObjectName. Main thread. False when the method is not one of the ad answers.
    bool Receive(const std::string& method, const std::string& arg);

    size_t pendingShows() const { return shows_.size(); }

private:
    struct PendingShow {
        int style = 0;
        ErrorFn onError;
        std::function<void(int)> onSuccess;
    };
    // Asks the host; when it does not offer the method, the failure is answered by a message of its own, so
    // callbacks never run inside the call that asked.
    bool Ask(const std::string& method, const std::vector<std::string>& args);
    void PostFailure(const std::string& method, const std::string& id, int code, const std::string& message);
    void Fail(const std::string& id, int code, const std::string& message);

    std::function<void(const Json&)> initSuccess_;
    ErrorFn initFail_;
    int nextId_ = 1;
    std::map<std::string, PendingShow> shows_;
    std::map<std::string, BannerCallbacks> bannerRequests_;  // by request id, until shown or failed
    std::map<int, BannerCallbacks> banners_;                 // by the handle the host gave
};

}  // namespace engine
