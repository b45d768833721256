// Owns the running tweens and advances them in the engine's tween phase (after routines, before LateUpdate).
// Tweens made during a frame play from the next frame; killed and finished ones are swept after the pass.
// An exception from a tween's setter is logged and ends that tween only.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tweens/Tween.h"

namespace engine {

class Object;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager.
    static TweenManager* Current();

    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto t = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *t;
        Register(std::move(t));
        return ref;
    }

    // Takes a tween that has not played yet out of the manager (a sequence takes it over).
    std::unique_ptr<Tween> Adopt(Tween& tween);

    // Kills every tween on this target; returns how many.
    int KillAll(const Object* target, bool complete = false);
    void KillEverything();
    size_t ActiveCount() const;

    // The tween phase of one frame.
    void Tick();
    // Frees every tween now, without callbacks (engine shutdown).
    void Clear();

private:
    void Register(std::unique_ptr<Tween> tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
    bool ticking_ = false;
};

}  // namespace engine
