// The engine instance: owns the scene and runs one frame in the fixed order written down in Step().
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class ContactWorld;
class RoutineScheduler;
class TweenManager;

enum class FramePhase { Platform, Input, Fixed, Update, Routines, Tweens, LateUpdate, Destroy, Render, Count };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& scene() { return *scene_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    // The 2D hit areas; their contact pass runs after each fixed step.
    ContactWorld& contacts() { return *contacts_; }

    // One frame of the given real duration.
    void Step(float realDelta);

    // Services hook themselves into a phase; within a phase hooks run in the order they were added.
    using Hook = std::function<void()>;
    int AddHook(FramePhase phase, std::string name, Hook hook);
    void RemoveHook(int id);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct HookEntry {
        int id;
        std::string name;
        Hook fn;
        bool removed = false;
    };
    void RunHooks(FramePhase phase);

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<ContactWorld> contacts_;
    // A deque: a hook may add hooks while it runs without moving the one running.
    std::deque<HookEntry> hooks_[static_cast<int>(FramePhase::Count)];
    int nextHookId_ = 1;
    int hookDepth_ = 0;
    Engine* previous_ = nullptr;  // engines nest in tests; the inner one is current while it lives
    float fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};

}  // namespace engine
