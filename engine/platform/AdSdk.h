// The ad provider the game's ad adapter drives: initialise, preload, show an ad of a style with an error and
// a success callback, show and close banners, and a debug log. Callbacks may come on any thread.
// The desktop build answers from DesktopAdSdk.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace engine {

class AdSdk {
public:
    static constexpr int kStyleReward = 0;
    static constexpr int kStyleInter = 4;

    using ErrorFn = std::function<void(int code, const std::string& message)>;
    struct BannerCallbacks {
        std::function<void()> closed;
        std::function<void()> clicked;
        std::function<void(int handle)> shown;
        ErrorFn showFailed;
    };

    virtual ~AdSdk() = default;

    // The installed provider; a DesktopAdSdk when none was installed. Main thread.
    static AdSdk& Get();
    // Replaces the provider (the old one stops first). nullptr goes back to the default.
    static void Install(std::unique_ptr<AdSdk> sdk);

    virtual void Init(std::function<void(const Json& info)> onSuccess, ErrorFn onFail) = 0;
    virtual void Preload(int style) = 0;
    // Exactly one of the two callbacks runs for every Show.
    virtual void Show(int style, ErrorFn onError, std::function<void(int style)> onSuccess) = 0;
    virtual void ShowBanner(int location, BannerCallbacks callbacks) = 0;
    virtual void CloseBanner(int handle) = 0;
    virtual void DebugLog(const std::string& line) = 0;

    // Blocks until every callback due so far has run (tests, shutdown).
    virtual void Flush() {}
    // Drops what is on screen and every callback not yet run: the adapter is going away.
    virtual void CancelAll() {}
};

}  // namespace engine
