// Clip parsing and lengths.
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// Reads a clip from JSON and tells how long one pass lasts. FromJson fills either a transform
// motion or a list of sprite frames, and throws on a clip it cannot use. Length divides the frame
// count by fps, so 12 frames at 8 fps last 1.5 seconds, or takes the size of the period.
float AnimationClip::Length() const {
    if (motion == Motion::Frames) return fps > 0 ? frames.size() / fps : 0;
    // The period may be negative, so its sign is dropped here.
    return std::fabs(period);
}

AnimationClip AnimationClip::FromJson(const Json& j) {
    AnimationClip c;
    c.name = j.value("name", std::string());
    if (c.name.empty()) throw std::runtime_error("a clip without a name");
    c.layer = j.value("layer", 0);
    c.boolName = j.value("bool", std::string());
    c.triggerName = j.value("trigger", std::string());
    // Unless the JSON says otherwise, a clip with a trigger does not loop and one without does.
    c.loop = j.value("loop", c.triggerName.empty());
    if (j.contains("transform")) {
        std::string t = j["transform"].get<std::string>();
        if (t == "bob") c.motion = Motion::Bob;
        else if (t == "pulse") c.motion = Motion::Pulse;
        else if (t == "rotate") c.motion = Motion::Rotate;
        else throw std::runtime_error("clip " + c.name + ": unknown transform '" + t + "'");
        c.amplitude = j.value("amplitude", c.motion == Motion::Pulse ? 0.1f : c.motion == Motion::Bob ? 6.0f : 0.0f);
        c.period = j.value("period", 1.0f);
        if (c.period == 0) throw std::runtime_error("clip " + c.name + ": period 0");
    } else {
        c.fps = j.value("fps", 8.0f);
        for (auto& f : j.value("frames", Json::array())) {
            c.frameNames.push_back(f.get<std::string>());
            c.frames.push_back(FindSprite(c.frameNames.back()));
        }
        if (c.frames.empty()) throw std::runtime_error("clip " + c.name + ": no frames and no transform");
    }
    return c;
}

}  // namespace engine
