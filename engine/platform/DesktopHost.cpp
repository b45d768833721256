// The desktop host: method answers, the message inbox and the remote-configuration push.
#include "engine/platform/DesktopHost.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HostReceiver.h"

namespace engine {
namespace {

// Answers named host calls from a fixed HostConfig and carries text messages to scene objects.
// Whatever arrives later, such as the configuration push or the OAID, is posted by the worker
// thread through PostMessage into an inbox guarded by the mutex. A hook in the engine's Platform
// phase empties that inbox once a scene exists. Host::Get creates the default host on demand and
// re-attaches the hook, so a replaced engine is picked up at the next call.
constexpr const char* kPhonePermission = "android.permission.READ_PHONE_STATE";
// What the phone's OAID helper answers when the id will come later, and when the device has none.
constexpr const char* kOaidResultDelay = "1008614";
constexpr const char* kOaidDeviceNoSupport = "1008612";

std::unique_ptr<Host>& Installed() {
    static std::unique_ptr<Host> host;
    return host;
}

// Exactly "1" picks slot 1; no argument, "0" or "2" all give 0, so the result is a valid index
// into the two-element id arrays.
int SlotOf(const std::vector<std::string>& args) { return !args.empty() && args[0] == "1" ? 1 : 0; }

}  // namespace

Host& Host::Get() {
    auto& host = Installed();
    if (!host) host = std::make_unique<DesktopHost>();
    if (auto* desktop = dynamic_cast<DesktopHost*>(host.get())) desktop->Attach();
    return *host;
}

void Host::Install(std::unique_ptr<Host> host) {
    auto& slot = Installed();
    // Destroys the old host while the slot is empty. Plain assignment would store the new pointer
    // first and run the old destructor after that.
    slot.reset();
    slot = std::move(host);
}

DesktopHost::DesktopHost(HostConfig config) : config_(std::move(config)), worker_("desktop host") {
    if (config_.phonePermission) granted_.insert(kPhonePermission);
    Attach();
}

DesktopHost::~DesktopHost() {
    // The worker stops first because its jobs use the inbox, the mutex and config_. The engine
    // pointer is used only while the token lives, since it would dangle once that engine is gone.
    worker_.Stop();
    if (!hookAlive_.expired() && hookedEngine_) hookedEngine_->RemoveHook(hookId_);
}

void DesktopHost::Attach() {
    if (!hookAlive_.expired()) return;
    Engine* engine = Engine::Current();
    if (!engine) return;
    // The hook's lambda keeps the token alive after this function returns. When the engine
    // destroys the hook, hookAlive_ expires and the next Attach may hook again.
    auto alive = std::make_shared<char>(0);
    hookAlive_ = alive;
    {
        std::lock_guard lock(mutex_);
        pushPending_ = true;  // a new engine is a new run: its bridge gets the configuration too
    }
    hookedEngine_ = engine;
    hookId_ = engine->AddHook(FramePhase::Platform, "host messages", [this, alive] { DeliverMessages(); });
}

void DesktopHost::PostMessage(std::string objectName, std::string method, std::string arg) {
    std::lock_guard lock(mutex_);
    inbox_.push_back({std::move(objectName), std::move(method), std::move(arg)});
}

void DesktopHost::DeliverMessages() {
    Scene* scene = Scene::Current();
    if (!scene) return;
    bool push = false;
    {
        std::lock_guard lock(mutex_);
        // The lock covers the swap but not the delivery, so a receiver may call PostMessage
        // without deadlock. With three messages queued and one of them posting a fourth, three run
        // now and the fourth waits for the next delivery.
        delivering_.swap(inbox_);
        if (pushPending_ && scene->Find(kBridgeObject)) {
            pushPending_ = false;
            push = true;
        }
    }
    for (const Message& m : delivering_) HostReceiver::Deliver(*scene, m.object, m.method, m.arg);
    delivering_.clear();
    // The worker posts into inbox_, which was already swapped, so the pushed values arrive in a
    // later delivery.
    if (push) PushRemoteConfig();
}

void DesktopHost::PushRemoteConfig() {
    // The phone host pushes what its remote configuration holds, key by key, from its own thread.
    std::vector<Message> push;
    if (config_.hasVersions) push.push_back({kBridgeObject, "SetVerifyVersion", config_.versions});
    auto add = [&](const char* key, const char* method) {
        if (auto it = config_.remote.find(key); it != config_.remote.end())
            push.push_back({kBridgeObject, method, it->second});
    };
    add("real_id_verify", "SetRealIDVerify");
    add("ad_switch", "SetAdSwitch");
    add("verify_skip_on", "SetVerifySkipOn");
    add("zimbo_kouling", "SetShareCode");
    worker_.Post([this, push = std::move(push)] {
        for (const Message& m : push) PostMessage(m.object, m.method, m.arg);
    });
}

// An empty text is still an answer, while nullopt means the method does not exist. HostAdSdk::Ask
// relies on that difference.
std::optional<std::string> DesktopHost::Call(std::string_view object, std::string_view method,
                                             const std::vector<std::string>& args) {
    if (object == kActivity) {
        if (method == "GetRemoteConfigValue") {
            if (args.empty()) return std::string();
            auto it = config_.remote.find(args[0]);
            return it == config_.remote.end() ? std::string() : it->second;
        }
        if (method == "RequestRemoteConfig") {
            PushRemoteConfig();
            return std::string();
        }
        if (method == "GetMainChannel") return config_.mainChannel;
        if (method == "GetChannel") return config_.channel;
    } else if (object == kPhone) {
        if (method == "getDeviceId" || method == "getImei") return config_.imei[SlotOf(args)];
        if (method == "getMeid") return config_.meid[SlotOf(args)];
    } else if (object == kOaidHelper) {
        // GetDeviceID(activity, object name, method name): the OAID is reported later by a host message.
        if (method == "GetDeviceID") {
            if (config_.oaid.empty()) return std::string(kOaidDeviceNoSupport);
            if (args.size() >= 3) {
                // The names are copied because args belongs to the caller and may be gone when the
                // worker runs the job.
                worker_.Post([this, target = args[1], callback = args[2]] {
                    PostMessage(target, callback, config_.oaid);
                });
            }
            return std::string(kOaidResultDelay);
        }
    }
    Log::Warningf("host: no method {}.{}", Log::Clip(object), Log::Clip(method));
    return std::nullopt;
}

bool DesktopHost::HasPermission(const std::string& permission) const {
    std::lock_guard lock(mutex_);
    return granted_.contains(permission);
}

void DesktopHost::RequestPermission(const std::string& permission) {
    Log::Infof("host: permission {} asked for ({})", permission,
               HasPermission(permission) ? "granted" : "not granted");
}

void DesktopHost::SetClipboard(const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        clipboard_ = text;
    }
    // SDL's clipboard needs the video subsystem. Without it the stored copy still serves
    // Clipboard(), which does not read the system clipboard.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string DesktopHost::Clipboard() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

void DesktopHost::Vibrate(int64_t milliseconds) { lastVibration_ = milliseconds; }

}  // namespace engine
