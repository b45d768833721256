// Plays clips on an Image (sprite frames) and on rect transforms (bob, pulse, rotate), chosen by bool
// flags and triggers, one clip per layer.
//
// Template form:
//   {"type": "Animator", "target": "Body" (path of the Image the frames go to; default this object's Image
//    or the first one below it), "default": "idle", "speed": 1,
//    "clips": [
//      {"name": "idle", "frames": ["guest_student_idle_0", ...], "fps": 8},
//      {"name": "walk", "layer": 0, "bool": "walk", "frames": [...], "fps": 8, "loop": true},
//      {"name": "steal", "trigger": "steal", "frames": [...], "loop": false},
//      {"name": "bob", "layer": 1, "transform": "bob", "amplitude": 6, "period": 0.8},
//      {"name": "beat", "transform": "pulse", "amplitude": 0.1, "period": 0.5, "target": "Icon"},
//      {"name": "spin", "transform": "rotate", "period": 2}]}
// On each layer, in this order: a trigger clip that was started and has not finished; else the first clip
// (in list order) whose bool is on; else the "default" clip when it is on that layer, else the layer's
// first clip with neither bool nor trigger; else nothing. A clip restarts from its start each time it
// becomes the layer's clip. Clips loop unless "loop": false (trigger clips default to playing once); a
// bool clip that plays once holds its last frame. Transform motions work from the values the object had
// when the clip started and put them back when it stops. Time is the scaled frame time times "speed".
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {

class Image;

class Animator : public Behaviour {
public:
    float speed = 1;
    Ref<Image> target;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Starts the clip(s) with this trigger next update; stays set until a clip takes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Starts a clip by name now, as a trigger would.
    bool Play(const std::string& clipName);

    // The count of clips playing on a layer (0 or 1).
    int PlayingClipCount(int layer = 0) const;
    bool IsPlaying(const std::string& clipName) const;
    // The clip playing on a layer ("" when none).
    std::string CurrentClip(int layer = 0) const;

    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& clips() const { return clips_; }
    void setDefaultClip(std::string name) {
        defaultClip_ = std::move(name);
        choiceStale_ = true;
    }

    // Re-evaluates the layers and advances by `seconds` (Update calls it with the frame time).
    void Advance(float seconds);

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct LayerState {
        int clip = -1;
        float time = 0;
        bool triggered = false;  // the clip came from a trigger (or Play)
        bool finished = false;
        Vec3 basePos, baseScale;
        float baseRotation = 0;
        Ref<GameObject> moved;
    };
    int Choose(int layer, const LayerState& st) const;
    void Begin(LayerState& st, int clip, bool triggered);
    void End(LayerState& st);
    void Apply(LayerState& st);
    GameObject* MotionTarget(const AnimationClip& c) const;

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    std::map<std::string, bool> bools_;
    std::vector<std::string> triggers_;
    std::map<int, LayerState> layers_;
    // A layer's choice depends only on the bools, the clips and the default (a started trigger clip keeps its
    // layer until it ends, which the update sees by itself), so it is made again only after one of them changed.
    bool choiceStale_ = true;
    // An animator without an image looks for one again only after the hierarchy changed.
    uint64_t targetSearchVersion_ = ~uint64_t{0};
};

}  // namespace engine
