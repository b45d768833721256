// Ad requests to the host activity and its answers: each shown ad gets an id, and the first answer for that id
// runs exactly one of its callbacks; later answers for it are logged and dropped.
#include "engine/platform/HostAdSdk.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

namespace engine {
namespace {

// An answer's argument: a JSON object, or nothing when it is not one.
Json ReadObject(const std::string& arg) {
    // With exceptions turned off, broken text parses to a discarded value, which is not an object
    // and so becomes null here. Text then yields an empty string and Int its fallback.
    Json j = Json::parse(arg, nullptr, false);
    return j.is_object() ? j : Json();
}

std::string Text(const Json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) return {};
    const Json& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    // Whole numbers become text, so an id sent as 7 or as "7" finds the same map key. Other types
    // read as empty.
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return {};
}

int Int(const Json& j, const char* key, int fallback) {
    std::string t = Text(j, key);
    int out = fallback;
    // Takes both -5 and "-5". Text without a leading number, or a value too large for an int,
    // gives the fallback.
    if (t.empty() || std::from_chars(t.data(), t.data() + t.size(), out).ec != std::errc()) return fallback;
    return out;
}

}  // namespace

bool HostAdSdk::Ask(const std::string& method, const std::vector<std::string>& args) {
    // An empty answer counts as accepted; only a missing method is a refusal.
    return Host::Get().Call(Host::kActivity, method, args).has_value();
}

void HostAdSdk::PostFailure(const std::string& method, const std::string& id, int code, const std::string& message) {
    // The same JSON shape that Receive reads from the host, so refusals and real failures share
    // one path.
    Json j{{"id", id}, {"code", code}, {"message", message}};
    Host::Get().PostMessage(kObjectName, method, j.dump());
}

void HostAdSdk::Init(std::function<void(const Json& info)> onSuccess, ErrorFn onFail) {
    // Stored before asking, so that the answer finds them. A second Init before the answer
    // replaces the first pair.
    initSuccess_ = std::move(onSuccess);
    initFail_ = std::move(onFail);
    if (!Ask("InitAds", {})) PostFailure("onInitFailed", "", kErrorNoHost, "the host cannot show ads");
}

void HostAdSdk::Preload(int style) { Ask("PreloadAd", {std::to_string(style)}); }

void HostAdSdk::Show(int style, ErrorFn onError, std::function<void(int style)> onSuccess) {
    // Shows and banners draw from one counter: a show may get "1" and the next banner "2", so an
    // id is not shared between the two maps.
    std::string id = std::to_string(nextId_++);
    shows_[id] = PendingShow{style, std::move(onError), std::move(onSuccess)};
    const char* method = style == kStyleReward ? "ShowRewardedAd" : "ShowInterstitialAd";
    if (!Ask(method, {id})) PostFailure("onAdFailed", id, kErrorNoHost, "the host cannot show ads");
}

void HostAdSdk::ShowBanner(int location, BannerCallbacks callbacks) {
    std::string id = std::to_string(nextId_++);
    bannerRequests_[id] = std::move(callbacks);
    if (!Ask("ShowBannerAd", {id, std::to_string(location)}))
        PostFailure("onBannerFailed", id, kErrorNoHost, "the host cannot show banners");
}

// The entry in banners_ stays until onBannerClosed arrives, which is what runs the closed
// callback.
void HostAdSdk::CloseBanner(int handle) { Ask("CloseBannerAd", {std::to_string(handle)}); }

void HostAdSdk::DebugLog(const std::string& line) { Ask("AdDebugLog", {line}); }

// Drops the callbacks without running them. nextId_ keeps counting, so a late answer to a
// cancelled ad cannot match a newer one.
void HostAdSdk::CancelAll() {
    shows_.clear();
    bannerRequests_.clear();
    banners_.clear();
    initSuccess_ = nullptr;
    initFail_ = nullptr;
}

void HostAdSdk::Fail(const std::string& id, int code, const std::string& message) {
    auto it = shows_.find(id);
    if (it == shows_.end()) {
        Log::Warningf("ad answer for {}: no such ad waiting", id);
        return;
    }
    ErrorFn fn = std::move(it->second.onError);
    shows_.erase(it);  // before the callback, which may show the next ad
    if (fn) fn(code, message);
}

// True means the method is an ad answer, even when its id is unknown or its text unreadable.
bool HostAdSdk::Receive(const std::string& method, const std::string& arg) {
    if (method == "onInitSuccess" || method == "onInitFailed") {
        auto ok = std::move(initSuccess_);
        auto fail = std::move(initFail_);
        // A moved-from std::function has an unspecified state, so both are cleared explicitly.
        // This happens before either callback runs: a repeated answer finds nothing, and a
        // callback may call Init again.
        initSuccess_ = nullptr;
        initFail_ = nullptr;
        Json j = ReadObject(arg);
        if (method == "onInitSuccess") {
            // An unreadable argument does not turn success into failure; the callback gets an
            // empty object.
            if (ok) ok(j.is_object() ? j : Json::object());
        } else if (fail) {
            fail(Int(j, "code", kErrorBadAnswer), Text(j, "message"));
        }
        return true;
    }
    if (method == "onAdDone") {
        // Here the argument is the bare id, not JSON.
        auto it = shows_.find(arg);
        if (it == shows_.end()) {
            Log::Warningf("ad answer for {}: no such ad waiting", arg);
            return true;
        }
        // Taken out of the map first, so the callback can show another ad or call CancelAll
        // without destroying the function that is running.
        PendingShow show = std::move(it->second);
        shows_.erase(it);
        if (show.onSuccess) show.onSuccess(show.style);
        return true;
    }
    if (method == "onAdClosed") {
        // Closed before the host said it was done: no reward. After onAdDone the id is gone and this is a no-op.
        if (shows_.contains(arg)) Fail(arg, kErrorClosedEarly, "closed before the end");
        return true;
    }
    if (method == "onAdFailed") {
        Json j = ReadObject(arg);
        std::string id = Text(j, "id");
        if (id.empty()) {
            Log::Errorf("ad answer onAdFailed could not be read: {}", arg);
            return true;
        }
        Fail(id, Int(j, "code", kErrorBadAnswer), Text(j, "message"));
        return true;
    }
    if (method == "onBannerShown" || method == "onBannerFailed") {
        Json j = ReadObject(arg);
        // An unreadable answer gives an empty id, which matches no request because ids are numbers
        // counted from 1.
        auto it = bannerRequests_.find(Text(j, "id"));
        if (it == bannerRequests_.end()) {
            Log::Warningf("banner answer {}: no such request waiting ({})", method, arg);
            return true;
        }
        BannerCallbacks cb = std::move(it->second);
        bannerRequests_.erase(it);
        if (method == "onBannerFailed") {
            if (cb.showFailed) cb.showFailed(Int(j, "code", kErrorBadAnswer), Text(j, "message"));
            return true;
        }
        int handle = Int(j, "handle", 0);
        // A copy, because cb moves into banners_ before the call. The handle is thus registered
        // when shown runs, and the callback can drop that entry without destroying itself.
        auto shown = cb.shown;
        banners_[handle] = std::move(cb);
        if (shown) shown(handle);
        return true;
    }
    if (method == "onBannerClicked" || method == "onBannerClosed") {
        // The argument is a bare number, wrapped in an object so that Int can parse it: "5" gives
        // 5, unreadable text gives 0.
        int handle = Int(Json{{"h", arg}}, "h", 0);
        auto it = banners_.find(handle);
        if (it == banners_.end()) return true;
        if (method == "onBannerClicked") {
            if (it->second.clicked) it->second.clicked();
            return true;
        }
        // Erasing destroys the entry, so the callback is moved out first.
        auto closed = std::move(it->second.closed);
        banners_.erase(it);
        if (closed) closed();
        return true;
    }
    return false;
}

}  // namespace engine
