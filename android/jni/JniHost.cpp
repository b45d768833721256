// JNI calls into the host activity. Each call looks its method up by name and text arguments, so the host
// only has to offer public methods of those names.
#include "JniHost.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/HostAdSdk.h"
#include "engine/platform/HostReceiver.h"
#include "game/core/GameVersion.h"
#include "game/platform/AndroidAgent.h"

namespace {

std::string ToUtf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

// Java's modified UTF-8 differs from ours only for NUL and characters beyond the BMP; the host's texts are
// plain, so NewStringUTF is enough.
jstring ToJava(JNIEnv* env, const std::string& s) { return env->NewStringUTF(s.c_str()); }

}  // namespace

JniHost::JniHost(JavaVM* vm, JNIEnv* env, jobject activity) : vm_(vm) {
    if (activity) activity_ = env->NewGlobalRef(activity);
}

JniHost::~JniHost() {
    if (activity_)
        if (JNIEnv* env = Env()) env->DeleteGlobalRef(activity_);
}

JNIEnv* JniHost::Env() const {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK) return env;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

std::optional<std::string> JniHost::CallActivity(const std::string& method, const std::vector<std::string>& args) const {
    if (!activity_) return std::nullopt;
    JNIEnv* env = Env();
    if (!env) return std::nullopt;
    std::string params = "(";
    for (size_t i = 0; i < args.size(); ++i) params += "Ljava/lang/String;";
    params += ")";
    jclass cls = env->GetObjectClass(activity_);
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) values[i].l = ToJava(env, args[i]);
    std::optional<std::string> result;
    if (jmethodID m = env->GetMethodID(cls, method.c_str(), (params + "Ljava/lang/String;").c_str())) {
        auto text = static_cast<jstring>(env->CallObjectMethodA(activity_, m, values.data()));
        if (!env->ExceptionCheck()) result = ToUtf8(env, text);
        if (text) env->DeleteLocalRef(text);
    } else {
        env->ExceptionClear();  // NoSuchMethodError: try the void form
        if (jmethodID v = env->GetMethodID(cls, method.c_str(), (params + "V").c_str())) {
            env->CallVoidMethodA(activity_, v, values.data());
            if (!env->ExceptionCheck()) result = std::string();
        } else {
            // The activity does not offer the method at all: the host breaks the contract.
            env->ExceptionClear();
            ++faults_;
            engine::Log::Errorf("the host activity has no method {} taking {} texts", method, args.size());
        }
    }
    if (env->ExceptionCheck()) {
        // A Java exception must not cross into the game: it is the host's fault, logged and answered with none.
        env->ExceptionDescribe();
        env->ExceptionClear();
        ++faults_;
        engine::Log::Errorf("host method {} threw", method);
        result.reset();
    }
    for (auto& v : values) env->DeleteLocalRef(v.l);
    env->DeleteLocalRef(cls);
    return result;
}

std::optional<std::string> JniHost::Call(std::string_view object, std::string_view method,
                                         const std::vector<std::string>& args) {
    // The activity answers for itself and, through methods of the same names, for its telephony service and
    // the OAID helper.
    if (object == kActivity || object == kPhone || object == kOaidHelper) return CallActivity(std::string(method), args);
    return std::nullopt;
}

void JniHost::PostMessage(std::string objectName, std::string method, std::string arg) {
    if (objectName == engine::HostAdSdk::kObjectName) {
        // The ad SDK's answers go to the ad provider, not to a scene object, on the game's thread in order.
        game::AndroidAgent::PostTask([method = std::move(method), arg = std::move(arg)] {
            auto* ads = dynamic_cast<engine::HostAdSdk*>(&engine::AdSdk::Get());
            if (!ads || !ads->Receive(method, arg)) engine::Log::Warningf("ad answer {} dropped", method);
        });
        return;
    }
    game::AndroidAgent::PostTask([objectName = std::move(objectName), method = std::move(method), arg = std::move(arg)] {
        if (engine::Scene* scene = engine::Scene::Current()) engine::HostReceiver::Deliver(*scene, objectName, method, arg);
    });
}

void JniHost::SetClipboard(const std::string& text) {
    clipboard_ = text;
    CallActivity("SetClipboard", {text});
}

void JniHost::Vibrate(int64_t milliseconds) { CallActivity("Vibrate", {std::to_string(milliseconds)}); }

std::string JniHost::DeviceUniqueId() const { return CallActivity("GetDeviceUniqueId", {}).value_or(""); }

std::string JniHost::AppVersion() const {
    std::string v = CallActivity("GetAppVersion", {}).value_or("");
    return v.empty() ? std::string(game::kVersionName) : v;
}

std::string JniHost::Setting(const std::string& key) const { return CallActivity("GetSetting", {key}).value_or(""); }

int JniHost::CallNumber(const std::string& method, int fallback) const {
    std::string text = CallActivity(method, {}).value_or("");
    int value = fallback;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

// Build.VERSION.SDK_INT; 0 (the oldest rules) when the host does not say.
int JniHost::SdkLevel() const { return CallNumber("GetSdkLevel", 0); }

bool JniHost::HasPermission(const std::string& permission) const {
    return CallActivity("HasPermission", {permission}).value_or("") == "true";
}

void JniHost::RequestPermission(const std::string& permission) { CallActivity("RequestPermission", {permission}); }

bool JniHost::NetworkReachable() const { return CallActivity("IsNetworkReachable", {}).value_or("") == "true"; }

int JniHost::CutoutHeight() const { return CallNumber("GetCutoutHeight", 0); }

int JniHost::HomeBarHeight() const { return CallNumber("GetHomeBarHeight", 0); }
