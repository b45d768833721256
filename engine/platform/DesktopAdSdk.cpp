// The desktop ad provider: modes, the overlay, banners by handle and delivery from the worker thread.
#include "engine/platform/DesktopAdSdk.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopAdOverlay.h"

namespace engine {
namespace {

// Answers ad requests by posting the caller's callbacks to one worker thread. Show answers
// directly in the Success and Fail modes; in Interactive mode it opens an overlay, whose end goes
// through the same succeed or fail helper. A banner is only a handle and a stored closing
// callback. CancelAll clears the overlay, the banner and the queued jobs, both when a provider is
// replaced and when it is destroyed.
std::unique_ptr<AdSdk>& Installed() {
    static std::unique_ptr<AdSdk> sdk;
    return sdk;
}

constexpr size_t kDebugLines = 200;

}  // namespace

AdSdk& AdSdk::Get() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<DesktopAdSdk>();
    return *sdk;
}

void AdSdk::Install(std::unique_ptr<AdSdk> sdk) {
    auto& slot = Installed();
    if (slot) slot->CancelAll();
    slot.reset();
    slot = std::move(sdk);
}

DesktopAdSdk::DesktopAdSdk(Mode mode) : mode_(mode), worker_("desktop ad sdk") {}

DesktopAdSdk::~DesktopAdSdk() {
    // The overlay's callback holds this provider's pointer, so it is cancelled before the members
    // go; then the worker is joined.
    CancelAll();
    worker_.Stop();
}

// Matches whole lower-case words, the same ones ModeName returns; other text gives nullopt and
// leaves the choice to the caller.
std::optional<DesktopAdSdk::Mode> DesktopAdSdk::ParseMode(std::string_view text) {
    if (text == "success") return Mode::Success;
    if (text == "fail") return Mode::Fail;
    if (text == "interactive") return Mode::Interactive;
    return std::nullopt;
}

const char* DesktopAdSdk::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Success: return "success";
        case Mode::Fail: return "fail";
        case Mode::Interactive: return "interactive";
    }
    return "?";
}

// Succeeds in every mode and without the latency; the error callback is never used.
void DesktopAdSdk::Init(std::function<void(const Json&)> onSuccess, ErrorFn) {
    worker_.Post([onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess(Json{{"provider", "desktop"}});
    });
}

void DesktopAdSdk::Preload(int) {}

void DesktopAdSdk::Show(int style, ErrorFn onError, std::function<void(int)> onSuccess) {
    // The latency is read when the job is posted, so a later SetLatency leaves queued answers
    // alone. The sleep holds up the worker: at 200 ms, two answers posted together arrive after
    // about 200 and 400 ms.
    auto fail = [this, onError](int code, std::string message) {
        worker_.Post([onError, code, message = std::move(message), late = latency_.load()] {
            std::this_thread::sleep_for(late);
            if (onError) onError(code, message);
        });
    };
    auto succeed = [this, onSuccess, style] {
        worker_.Post([onSuccess, style, late = latency_.load()] {
            std::this_thread::sleep_for(late);
            if (onSuccess) onSuccess(style);
        });
    };
    switch (mode_.load()) {
        case Mode::Success: succeed(); return;
        case Mode::Fail: fail(kErrorFailMode, "the desktop ads are set to fail"); return;
        case Mode::Interactive: break;
    }
    // Only Interactive mode gets this far, so the other two answer even while an overlay is up.
    if (overlay_) {
        fail(kErrorBusy, "an ad is already on screen");
        return;
    }
    Scene* scene = Scene::Current();
    if (!scene) {
        fail(kErrorNoScreen, "no scene to show the ad on");
        return;
    }
    bool rewarded = style == kStyleReward;
    overlay_ = DesktopAdOverlay::Open(*scene, rewarded, kVideoSeconds,
                                      [succeed, fail](bool watched) {
                                          if (watched) succeed();
                                          else fail(kErrorClosedEarly, "the video was closed before the end");
                                      });
}

void DesktopAdSdk::ShowBanner(int, BannerCallbacks callbacks) {
    if (mode_.load() == Mode::Fail) {
        worker_.Post([cb = std::move(callbacks.showFailed)] {
            if (cb) cb(kErrorFailMode, "the desktop ads are set to fail");
        });
        return;
    }
    int handle = nextBanner_++;
    banner_ = handle;
    bannerClosed_ = std::move(callbacks.closed);
    worker_.Post([cb = std::move(callbacks.shown), handle] {
        if (cb) cb(handle);
    });
}

void DesktopAdSdk::CloseBanner(int handle) {
    // Old or repeated handles are ignored. Zero needs its own test because banner_ is 0 when no
    // banner is up, and would match.
    if (handle == 0 || handle != banner_) return;
    banner_ = 0;
    worker_.Post([cb = std::move(bannerClosed_)] {
        if (cb) cb();
    });
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    bannerClosed_ = nullptr;
}

void DesktopAdSdk::DebugLog(const std::string& line) {
    std::lock_guard lock(debugMutex_);
    debugLines_.push_back(line);
    // Keeps the newest 200 lines: the 201st pushes out the oldest.
    if (debugLines_.size() > kDebugLines) debugLines_.pop_front();
}

std::deque<std::string> DesktopAdSdk::debugLines() const {
    std::lock_guard lock(debugMutex_);
    // Copied under the lock, so the caller can walk the lines while others are logged.
    return debugLines_;
}

void DesktopAdSdk::CancelAll() {
    // Cancel comes first and posts no result; DropPending then removes the answers queued earlier.
    if (overlay_) overlay_->Cancel();
    overlay_.Reset();
    bannerClosed_ = nullptr;
    banner_ = 0;
    worker_.DropPending();
}

}  // namespace engine
