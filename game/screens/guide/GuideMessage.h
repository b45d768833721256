// One active tutorial step: what it highlighted, what it made visible, the press handlers it added, and
// what runs when it ends.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game {

struct GuideMessage {
    // A drawing layer the step put on an object: added by it (removed again), or one the object had (its
    // sorting is put back).
    struct Layer {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Canvas> canvas;
        bool added = false;
        int oldLayer = 0, oldOrder = 0;
        bool oldOverride = false;
    };
    struct Handler {
        engine::Ref<engine::Button> button;
        int id = 0;
    };

    std::string curGuideId;
    int index = 0;
    std::vector<Layer> objs;
    std::vector<engine::Ref<engine::GameObject>> temp;
    std::vector<Handler> btns;
    std::function<void()> OnGuideEnd;
    // Bumped by a reset, so a highlight routine still waiting for this step's objects stops.
    int generation = 0;
};

}  // namespace game
