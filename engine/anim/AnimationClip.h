// One clip of an Animator: a sprite-frame sequence or a simple transform motion (bob, pulse, rotate).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
struct Sprite;

struct AnimationClip {
    enum class Motion { Frames, Bob, Pulse, Rotate };

    std::string name;
    int layer = 0;
    std::string boolName;     // plays while this flag is on
    std::string triggerName;  // starts when this trigger is set
    Motion motion = Motion::Frames;
    // Frames.
    std::vector<std::string> frameNames;
    std::vector<std::shared_ptr<const Sprite>> frames;
    float fps = 8;
    // Transform motions.
    float amplitude = 0;  // bob: canvas units; pulse: fraction of the scale; rotate: swing in degrees (0 = spin)
    float period = 1;     // seconds per cycle (rotate: per full turn; negative turns counter-clockwise)
    Ref<GameObject> target;  // transform motions move this object (default the animator's own)
    bool loop = true;

    bool unconditional() const { return boolName.empty() && triggerName.empty(); }
    // Length of one pass in seconds.
    float Length() const;

    // Reads a clip from its template form; a bad clip throws with the reason.
    static AnimationClip FromJson(const Json& j);
};

}  // namespace engine
