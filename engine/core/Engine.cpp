// The frame order. Keep this the only place that decides it; a test pins it.
#include "engine/core/Engine.h"

#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/ContactWorld.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tweens/TweenManager.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    Time::Reset();
    scene_ = std::make_unique<Scene>();
    routines_ = std::make_unique<RoutineScheduler>();
    tweens_ = std::make_unique<TweenManager>();
    contacts_ = std::make_unique<ContactWorld>();
    previous_ = g_engine;
    g_engine = this;
    AddHook(FramePhase::Routines, "routines", [this] { routines_->Tick(); });
    AddHook(FramePhase::Tweens, "tweens", [this] { tweens_->Tick(); });
    // Hit areas meet after the behaviours' fixed steps, as the next step's physics would see them.
    AddHook(FramePhase::Fixed, "contacts", [this] { contacts_->Step(); });
}

Engine::~Engine() {
    // Routine frames and tweens go first (they may hold handles into the scene), but the services stay up
    // while the scene is torn down: an OnDestroy may still stop routines or kill tweens.
    routines_->Clear();
    tweens_->Clear();
    scene_.reset();
    routines_->Clear();
    tweens_->Clear();
    routines_.reset();
    tweens_.reset();
    contacts_.reset();
    if (g_engine == this) g_engine = previous_;
}

Engine* Engine::Current() { return g_engine; }

int Engine::AddHook(FramePhase phase, std::string name, Hook hook) {
    int id = nextHookId_++;
    hooks_[static_cast<int>(phase)].push_back({id, std::move(name), std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) h.removed = true;
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    bool anyRemoved = false;
    ++hookDepth_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) {
            anyRemoved = true;
            continue;
        }
        try {
            list[i].fn();
        } catch (const std::exception& e) {
            Log::Errorf("frame hook {}: {}", list[i].name, e.what());
        } catch (...) {
            Log::Errorf("frame hook {}: unknown error", list[i].name);
        }
    }
    --hookDepth_;
    // Removed hooks are swept when no pass over the lists is running (frames may nest in tests).
    if (anyRemoved && hookDepth_ == 0) std::erase_if(list, [](const HookEntry& h) { return h.removed; });
}

// One frame:
//   platform events -> input dispatch -> fixed steps (0.02 s each, accumulated; each one FixedUpdate, then the
//   contact pass of the hit areas) -> Update of every active
//   behaviour in scene order -> routines resume -> tweens advance -> LateUpdate -> deferred destroys -> render.
void Engine::Step(float realDelta) {
    Time::BeginFrame(realDelta);
    Clock::Advance(Time::unscaledDeltaTime());  // a manual (headless) clock moves with the frames
    RunHooks(FramePhase::Platform);
    RunHooks(FramePhase::Input);
    fixedAccumulator_ += Time::deltaTime();
    while (fixedAccumulator_ >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        scene_->RunFixedUpdate();
        RunHooks(FramePhase::Fixed);
    }
    scene_->RunUpdate();
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);
    scene_->RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    scene_->FlushDestroys();
    RunHooks(FramePhase::Destroy);
    RunHooks(FramePhase::Render);
}

}  // namespace engine
