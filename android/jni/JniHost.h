// The phone host reached through JNI: the host activity is a Java object whose methods the game calls by the
// names the host offers ("GetRemoteConfigValue", "RequestRemoteConfig", "GetMainChannel", ...). Messages
// from the host go to the bridge object's queue and reach their scene object on the main thread.
#pragma once
#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>

#include "engine/platform/Host.h"

class JniHost : public engine::Host {
public:
    // Keeps a global reference to `activity` (may be null: no activity).
    JniHost(JavaVM* vm, JNIEnv* env, jobject activity);
    ~JniHost() override;

    bool HasActivity() const override { return activity_ != nullptr; }
    std::optional<std::string> Call(std::string_view object, std::string_view method,
                                    const std::vector<std::string>& args = {}) override;
    // Any thread: posts to the bridge object's task queue.
    void PostMessage(std::string objectName, std::string method, std::string arg) override;

    int SdkLevel() const override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    void SetClipboard(const std::string& text) override;
    std::string Clipboard() const override { return clipboard_; }
    void Vibrate(int64_t milliseconds) override;
    bool NetworkReachable() const override;
    std::string DeviceUniqueId() const override;
    std::string AppVersion() const override;
    int CutoutHeight() const override;
    int HomeBarHeight() const override;
    std::string Setting(const std::string& key) const override;

    // Calls that broke the host contract so far: a method the activity lacks, or one that threw.
    int faults() const { return faults_; }

private:
    // The env of the calling thread, attaching it to the VM when it is not yet.
    JNIEnv* Env() const;
    // Calls a method of the activity taking `args` as texts: first as returning a text, then as void.
    std::optional<std::string> CallActivity(const std::string& method, const std::vector<std::string>& args) const;
    // A whole number the activity answers as text; `fallback` without an answer.
    int CallNumber(const std::string& method, int fallback) const;

    JavaVM* vm_;
    jobject activity_ = nullptr;  // global reference
    std::string clipboard_;
    mutable std::atomic<int> faults_ = 0;
};
