// The tween phase: target checks, time steps, completion, guarded setters and the sweep.
#include "engine/tweens/TweenManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    Engine* eng = Engine::Current();
    return eng ? &eng->tweens() : nullptr;
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    tween->startFrame_ = Time::frameCount();
    tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween) {
    if (tween.started_ || tween.killed_) return nullptr;
    // Most often the tween was made just before being put into the sequence: search from the back.
    for (size_t i = tweens_.size(); i-- > 0;) {
        if (tweens_[i].get() != &tween) continue;
        std::unique_ptr<Tween> t = std::move(tweens_[i]);
        if (ticking_) {
            // Keep indices stable during the pass: leave an empty slot for the sweep.
            tweens_[i] = nullptr;
        } else {
            tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return t;
    }
    return nullptr;
}

int TweenManager::KillAll(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->killed_ && t->target() == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

void TweenManager::KillEverything() {
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (Tween* t = tweens_[i].get()) t->Kill(false);
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto& t : tweens_)
        if (t && !t->killed_) ++n;
    return n;
}

void TweenManager::Clear() {
    auto tweens = std::move(tweens_);
    tweens_.clear();
}

void TweenManager::Tick() {
    if (ticking_) return;
    ticking_ = true;
    const uint64_t frame = Time::frameCount();
    const double dt = Time::deltaTime();
    const double udt = Time::unscaledDeltaTime();
    const size_t n = tweens_.size();  // tweens made during the pass play from the next frame
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || t->startFrame_ >= frame) continue;
        if (t->hasTarget_ && !t->target_) {
            t->Kill(false);  // the target is gone: the tween goes with it, without completing
            continue;
        }
        if (t->paused_) continue;
        t->elapsed_ += t->ignoreTimeScale_ ? udt : dt;
        try {
            t->GotoTime(t->elapsed_, true);
        } catch (const std::exception& e) {
            Log::Errorf("tween failed and was killed: {}", e.what());
            t->Kill(false);
            continue;
        } catch (...) {
            Log::Error("tween failed and was killed: unknown error");
            t->Kill(false);
            continue;
        }
        if (t->completed_ && !t->killed_) t->Kill(false);
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
    ticking_ = false;
}

}  // namespace engine
