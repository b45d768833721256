// Animator layer selection, clip timing and what each clip does to its targets.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace engine {

// Drives sprite frames and rect transform motions, one clip per layer. Advance first starts clips
// for pending triggers, then settles each layer's clip through Choose, moves its time on and lets
// Apply write the pose. Begin records the object's resting values, Apply computes from them, and
// End puts them back, so End must run before Begin on a busy layer or a moved pose would be
// recorded as the resting one. Layer states refer to clips by index into clips_, which relies on
// clips only being appended.
LK_REGISTER_COMPONENT(Animator);

namespace {
constexpr float kTwoPi = 6.2831853f;
}

// Also called again from Advance while no image is found. Storing the hierarchy version first
// limits a failed search to one try per hierarchy change.
void Animator::Awake() {
    targetSearchVersion_ = GameObject::hierarchyVersion();
    if (!target) {
        target = gameObject()->GetComponent<Image>();
        if (!target) target = gameObject()->GetComponentInChildren<Image>(true);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    auto [it, added] = bools_.try_emplace(name, value);
    // Setting the same value every frame costs only a lookup and causes no new choice.
    if (!added && it->second == value) return;
    it->second = value;
    choiceStale_ = true;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger set twice before the next update is held once, so it starts its clips once.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

// Restarts the clip even if it is already playing, and applies its first pose without waiting for
// the next update. A looping clip started this way never finishes, so it holds its layer until
// another start there or a disable.
bool Animator::Play(const std::string& clipName) {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == clipName) {
            LayerState& st = layers_[clips_[i].layer];
            End(st);
            Begin(st, static_cast<int>(i), true);
            Apply(st);
            return true;
        }
    return false;
}

void Animator::AddClip(AnimationClip clip) {
    // Creates the layer's state, since Advance visits only layers that have an entry.
    layers_[clip.layer];
    clips_.push_back(std::move(clip));
    choiceStale_ = true;
}

int Animator::PlayingClipCount(int layer) const {
    auto it = layers_.find(layer);
    return it != layers_.end() && it->second.clip >= 0 ? 1 : 0;
}

bool Animator::IsPlaying(const std::string& clipName) const {
    for (auto& [l, st] : layers_)
        if (st.clip >= 0 && clips_[st.clip].name == clipName) return true;
    return false;
}

std::string Animator::CurrentClip(int layer) const {
    auto it = layers_.find(layer);
    return it != layers_.end() && it->second.clip >= 0 ? clips_[it->second.clip].name : std::string();
}

int Animator::Choose(int layer, const LayerState& st) const {
    // An unfinished trigger clip outranks the flags; passing a default LayerState skips this hold.
    if (st.clip >= 0 && st.triggered && !st.finished) return st.clip;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].layer == layer && !clips_[i].boolName.empty() && GetBool(clips_[i].boolName))
            return static_cast<int>(i);
    // Matches by name alone, so a default clip that has a bool or trigger qualifies even when that
    // flag is off.
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].layer == layer && clips_[i].name == defaultClip_) return static_cast<int>(i);
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].layer == layer && clips_[i].unconditional()) return static_cast<int>(i);
    return -1;
}

GameObject* Animator::MotionTarget(const AnimationClip& c) const {
    return c.target ? c.target.get() : gameObject();
}

void Animator::Begin(LayerState& st, int clip, bool triggered) {
    st.clip = clip;
    st.time = 0;
    st.triggered = triggered;
    st.finished = false;
    const AnimationClip& c = clips_[clip];
    if (c.motion != AnimationClip::Motion::Frames) {
        GameObject* go = MotionTarget(c);
        // Remembered so that End restores this same object even if the clip's target is linked to
        // another one meanwhile.
        st.moved = go;
        if (go) {
            st.basePos = go->rect().anchoredPosition;
            st.baseScale = go->rect().localScale;
            st.baseRotation = go->rect().localRotation;
        }
    }
}

void Animator::End(LayerState& st) {
    if (st.clip >= 0 && clips_[st.clip].motion != AnimationClip::Motion::Frames)
        if (GameObject* go = st.moved.get()) {
            RectTransform& rt = go->rect();
            // Only the property this motion writes is restored; changes made elsewhere to the
            // other two survive.
            switch (clips_[st.clip].motion) {
                case AnimationClip::Motion::Bob:
                    rt.anchoredPosition = st.basePos;
                    break;
                case AnimationClip::Motion::Pulse:
                    rt.localScale = st.baseScale;
                    break;
                case AnimationClip::Motion::Rotate:
                    rt.localRotation = st.baseRotation;
                    break;
                default:
                    break;
            }
        }
    st.clip = -1;
    st.moved = nullptr;
}

// The pose is computed from the layer's time and resting values, not from the last pose, so
// repeated calls do not add up.
void Animator::Apply(LayerState& st) {
    if (st.clip < 0) return;
    const AnimationClip& c = clips_[st.clip];
    float len = c.Length();
    float t = st.time;
    // A looping clip wraps: time 5 with length 2 gives 1. Only a non-looping clip of positive
    // length can be marked finished.
    if (c.loop && len > 0)
        t = std::fmod(t, len);
    else if (len > 0 && t >= len) {
        t = len;
        st.finished = true;
    }
    if (c.motion == AnimationClip::Motion::Frames) {
        Image* img = target.get();
        if (!img || c.frames.empty()) return;
        size_t n = c.frames.size();
        // Four frames at 8 fps: t 0.3 gives 2.4, so frame 2; t 0.5 gives 4, which is clamped to
        // the last frame, 3.
        size_t frame = std::min(n - 1, static_cast<size_t>(t * c.fps));
        if (c.frames[frame] && img->sprite() != c.frames[frame]) img->setSprite(c.frames[frame]);
        return;
    }
    GameObject* go = st.moved.get();
    if (!go) return;
    RectTransform& rt = go->rect();
    float phase = c.period != 0 ? t / std::fabs(c.period) : 0;
    // A finished clip gets wave 0, so bob, pulse and swing end exactly on the resting value, free
    // of rounding in the sine.
    float wave = st.finished ? 0 : std::sin(phase * kTwoPi);
    switch (c.motion) {
        case AnimationClip::Motion::Bob:
            rt.anchoredPosition = {st.basePos.x, st.basePos.y + c.amplitude * wave, st.basePos.z};
            break;
        case AnimationClip::Motion::Pulse: {
            // Amplitude 0.1 scales by 1.1 a quarter into the cycle and by 0.9 at three quarters.
            float k = 1 + c.amplitude * wave;
            rt.localScale = {st.baseScale.x * k, st.baseScale.y * k, st.baseScale.z};
            break;
        }
        case AnimationClip::Motion::Rotate:
            // Zero amplitude means a full spin: period 2 at t 0.5 is phase 0.25, so the base minus
            // 90 degrees; period -2 gives plus 90.
            if (c.amplitude != 0)
                rt.localRotation = st.baseRotation + c.amplitude * wave;
            else
                rt.localRotation =
                    st.baseRotation - 360.0f * (st.finished ? 1 : phase) * (c.period < 0 ? -1 : 1);
            break;
        default:
            break;
    }
}

void Animator::Advance(float seconds) {
    // The image may have been added after the animator.
    if (!target && targetSearchVersion_ != GameObject::hierarchyVersion()) Awake();
    // Triggers start their clips first.
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        bool used = false;
        // No break here: one trigger can start clips on several layers, and on a shared layer the
        // last in the list wins.
        for (size_t i = 0; i < clips_.size(); ++i)
            if (clips_[i].triggerName == *it) {
                LayerState& st = layers_[clips_[i].layer];
                End(st);
                Begin(st, static_cast<int>(i), true);
                used = true;
            }
        // A trigger that no clip uses stays pending for later updates.
        it = used ? triggers_.erase(it) : it + 1;
    }
    const bool rechoose = choiceStale_ || !triggers_.empty();
    choiceStale_ = false;
    for (auto& [layer, st] : layers_) {
        int want = rechoose ? Choose(layer, st) : st.clip;
        if (want != st.clip) {
            End(st);
            // A newly chosen clip shows time 0 first; its time moves from the next call on.
            if (want >= 0) Begin(st, want, false);
        } else if (st.clip >= 0) {
            st.time += seconds;
        }
        Apply(st);
        // A trigger clip that just finished hands the layer back on the next update.
        if (st.clip >= 0 && st.triggered && st.finished) {
            // Chosen afresh here because flag changes made during the trigger clip have already
            // used up choiceStale_.
            int next = Choose(layer, LayerState{});
            if (next != st.clip) {
                End(st);
                if (next >= 0) {
                    Begin(st, next, false);
                    Apply(st);
                }
            } else {
                // The same clip won again by the ordinary rules, so it stays on its last pose as a
                // normal choice.
                st.triggered = false;
            }
        }
    }
}

void Animator::Update() { Advance(Time::deltaTime() * speed); }

void Animator::OnDisable() {
    for (auto& [layer, st] : layers_) End(st);
    // Without this the emptied layers would stay empty after re-enabling, as Advance keeps the
    // current clip when nothing is stale.
    choiceStale_ = true;
}

void Animator::Read(const Json& f, TemplateContext& ctx) {
    if (f.contains("speed")) speed = f["speed"].get<float>();
    if (f.contains("default")) defaultClip_ = f["default"].get<std::string>();
    for (auto& cj : f.value("clips", Json::array())) {
        // Caught per clip, so a bad one is logged and the rest still load.
        try {
            AnimationClip clip = AnimationClip::FromJson(cj);
            // The link captures the index, as a pointer into clips_ would dangle once the vector
            // grows.
            size_t index = clips_.size();
            AddClip(std::move(clip));
            if (cj.contains("target") && cj["target"].is_string())
                ctx.Link(cj["target"].get<std::string>(),
                         [this, index](GameObject* go) { clips_[index].target = go; });
        } catch (const std::exception& e) {
            Log::Errorf("animator on {}: {}", name(), e.what());
        }
    }
    if (f.contains("target") && f["target"].is_string())
        ctx.Link(f["target"].get<std::string>(), [this](GameObject* go) {
            if (go) target = go->GetComponent<Image>();
        });
}

}  // namespace engine
