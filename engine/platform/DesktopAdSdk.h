// The ad provider on the desktop. Results come from its own thread, so the game's main-thread queue is
// really used. Modes: Success (every ad is watched at once), Fail (every ad fails), Interactive (a
// full-screen overlay with a countdown and a close button: watching to the end rewards, closing early fails).
#pragma once
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/CallbackThread.h"

namespace engine {

class DesktopAdOverlay;

class DesktopAdSdk : public AdSdk {
public:
    enum class Mode { Success, Fail, Interactive };
    static constexpr float kVideoSeconds = 5;
    // Error codes the desktop provider reports.
    static constexpr int kErrorFailMode = 1;
    static constexpr int kErrorClosedEarly = 2;
    static constexpr int kErrorBusy = 3;
    static constexpr int kErrorNoScreen = 4;

    explicit DesktopAdSdk(Mode mode = Mode::Interactive);
    ~DesktopAdSdk() override;

    static std::optional<Mode> ParseMode(std::string_view text);
    static const char* ModeName(Mode mode);
    void SetMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    // How long the provider's thread takes to answer a shown ad (0: at once). A phone's network takes a
    // while; scripted runs set this so that a script waiting a fixed time for an ad's result fails.
    void SetLatency(std::chrono::milliseconds latency) { latency_ = latency; }

    void Init(std::function<void(const Json& info)> onSuccess, ErrorFn onFail) override;
    void Preload(int style) override;
    void Show(int style, ErrorFn onError, std::function<void(int style)> onSuccess) override;
    void ShowBanner(int location, BannerCallbacks callbacks) override;
    void CloseBanner(int handle) override;
    void DebugLog(const std::string& line) override;

    void Flush() override { worker_.WaitIdle(); }
    void CancelAll() override;

    // The overlay on screen, or null.
    DesktopAdOverlay* overlay() const { return overlay_.get(); }
    std::deque<std::string> debugLines() const;
    int bannerOnScreen() const { return banner_; }

private:
    std::atomic<Mode> mode_;
    std::atomic<std::chrono::milliseconds> latency_{std::chrono::milliseconds(0)};
    Ref<DesktopAdOverlay> overlay_;
    int nextBanner_ = 1;
    int banner_ = 0;
    std::function<void()> bannerClosed_;
    mutable std::mutex debugMutex_;
    std::deque<std::string> debugLines_;
    CallbackThread worker_;
};

}  // namespace engine
