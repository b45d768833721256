// The bridge's task queue and the remote-configuration setters the host calls.
#include "game/platform/AndroidAgent.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Host.h"
#include "game/core/GameVersion.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/platform/SDK_CP_Manager.h"

namespace game {

// Carries host calls over to the main thread and applies the remote settings they bring. A setter
// copies its text into a task and posts it; the frame hook added in Awake swaps the posted tasks
// into executing and runs them there. Both queues are static, so posting works before a bridge
// exists, and the tasks wait until one has its hook. postLock guards postTasks alone; executing
// belongs to the main thread.
LK_REGISTER_COMPONENT(AndroidAgent);

namespace {

constexpr std::string_view kFullWidthComma = "，";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Strips spaces, commas and full-width commas from both ends.
std::string_view StripListEnds(std::string_view s) {
    // Each pass takes at most one separator from each end and the loop stops after a pass that
    // took none, so mixed runs such as ", ，" go too.
    for (bool changed = true; changed && !s.empty();) {
        changed = false;
        if (s.front() == ' ' || s.front() == ',') s.remove_prefix(1), changed = true;
        else if (s.starts_with(kFullWidthComma)) s.remove_prefix(kFullWidthComma.size()), changed = true;
        // The front step may have taken the last character, and back() on an empty view is
        // undefined.
        if (s.empty()) break;
        if (s.back() == ' ' || s.back() == ',') s.remove_suffix(1), changed = true;
        else if (s.ends_with(kFullWidthComma)) s.remove_suffix(kFullWidthComma.size()), changed = true;
    }
    return s;
}

}  // namespace

AndroidAgent::AndroidAgent() {
    // These names are what the host calls by, so they must stay in step with the host side.
    AnswerHostMethod("SetVerifyVersion", [this](const std::string& a) { SetVerifyVersion(a); });
    AnswerHostMethod("SetRealIDVerify", [this](const std::string& a) { SetRealIDVerify(a); });
    AnswerHostMethod("SetAdSwitch", [this](const std::string& a) { SetAdSwitch(a); });
    AnswerHostMethod("SetVerifySkipOn", [this](const std::string& a) { SetVerifySkipOn(a); });
    AnswerHostMethod("SetShareCode", [this](const std::string& a) { SetShareCode(a); });
}

AndroidAgent* AndroidAgent::Instance() {
    if (instance) return instance.get();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* go = scene->CreateObject(kObjectName);
    return go->AddComponent<AndroidAgent>();
}

void AndroidAgent::Awake() {
    // The first bridge stays. The extra one adds no hook, and OnDestroy returns early for it, so
    // its removal leaves the queue and the first bridge's hook alone.
    if (instance && instance.get() != this) {
        engine::Log::Warning("AndroidAgent: a second bridge object was removed");
        engine::Scene::Destroy(this);
        return;
    }
    instance = this;
    if (engine::Engine* e = engine::Engine::Current())
        hookId_ = e->AddHook(engine::FramePhase::Update, "AndroidAgent tasks", [] { RunPostedTasks(); });
}

void AndroidAgent::OnDestroy() {
    if (instance.get() != this) return;
    if (hookId_)
        if (engine::Engine* e = engine::Engine::Current()) e->RemoveHook(hookId_);
    hookId_ = 0;
    ClearTasks();
    instance = nullptr;
}

void AndroidAgent::PostTask(Task task) {
    std::lock_guard lock(postLock);
    postTasks.push_back(std::move(task));
}

void AndroidAgent::RunPostedTasks() {
    // A non-empty executing means a batch is running further up the call stack; swapping now would
    // change the vector under that loop.
    if (!executing.empty()) return;  // a task asked for the queue again: the rest waits for the frame
    {
        std::lock_guard lock(postLock);
        // The swap keeps the lock short and leaves postTasks empty for new posts.
        executing.swap(postTasks);
    }
    // Run outside the lock: a task may post again, and the host thread must never wait on a task.
    for (size_t i = 0; i < executing.size(); ++i) {
        try {
            if (executing[i]) executing[i]();
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        } catch (...) {
            engine::Log::Error("AndroidAgent: a task threw something that is not an exception");
        }
    }
    // Reopens the queue. Had an exception escaped the loop, executing would stay filled and later
    // calls would return at the top.
    executing.clear();
}

// Leaves executing alone, so a task may call this while its batch is being run.
void AndroidAgent::ClearTasks() {
    std::lock_guard lock(postLock);
    postTasks.clear();
}

size_t AndroidAgent::PendingTaskCount() {
    std::lock_guard lock(postLock);
    return postTasks.size();
}

bool AndroidAgent::VersionListHas(const std::string& list, const std::string& versionName) {
    std::string_view rest = StripListEnds(list);
    while (true) {
        size_t comma = rest.find(',');
        size_t wide = rest.find(kFullWidthComma);
        // npos is the largest size_t, so min picks whichever comma comes first, or npos when
        // neither is left. For "1.0.1，1.0.2" the pieces are "1.0.1" and "1.0.2"; they are compared
        // whole, so "1.0" matches neither.
        size_t cut = std::min(comma, wide);
        if (Trim(rest.substr(0, cut)) == versionName) return true;
        if (cut == std::string_view::npos) return false;
        // The full-width comma takes several bytes, so its own size is skipped.
        rest.remove_prefix(cut + (cut == comma ? 1 : kFullWidthComma.size()));
    }
}

void AndroidAgent::SetVerifyVersion(const std::string& version) {
    PostTask([version] {
        engine::Log::Error("云控阿里云收影响的版本号：" + engine::Log::Clip(version));
        SDK_CP_Manager::Inst().BVerifyCurrentVersion = VersionListHas(version, AppVersionName());
    });
}

void AndroidAgent::SetRealIDVerify(const std::string& isOn) {
    PostTask([isOn] {
        engine::Log::Error("云控阿里云验证开关：" + engine::Log::Clip(isOn));
        SDK_CP_Manager::Inst().BRealIDVerification = SDK_CP_Manager::IsOn(isOn);
    });
}

void AndroidAgent::SetAdSwitch(const std::string& isOn) {
    PostTask([isOn] {
        engine::Log::Error("云控广告开关：" + engine::Log::Clip(isOn));
        SDK_AD_Manager::Inst().SetAdSwitch(SDK_CP_Manager::IsOn(isOn));
    });
}

void AndroidAgent::SetVerifySkipOn(const std::string& isOn) {
    PostTask([isOn] {
        engine::Log::Error("云控实名制跳过开关：" + engine::Log::Clip(isOn));
        SDK_CP_Manager::Inst().SetBVerifySkipOn(SDK_CP_Manager::IsOn(isOn));
    });
}

void AndroidAgent::SetShareCode(const std::string& url) {
    PostTask([url] {
        engine::Log::Error("云控栗影口令：" + engine::Log::Clip(url));
        if (!url.empty()) engine::Host::Get().SetClipboard(url);
    });
}

}  // namespace game
