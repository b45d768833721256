// GuideItem to and from its record-set JSON.
#include "game/data/GuideItem.h"

namespace game {

// Writes a tutorial step as a flat JSON object with the offset nested as x and y, and reads it
// back by the same member names. A field added to the step must be added to both functions, or it
// is lost on a round trip.
void to_json(engine::Json& j, const GuideItem& g) {
    j = engine::Json{{"isGuided", g.isGuided},
                     {"isShowSkip", g.isShowSkip},
                     {"isShowHind", g.isShowHind},
                     {"isShowTip", g.isShowTip},
                     {"isForceGuide", g.isForceGuide},
                     {"guidePathInHierarchy", g.guidePathInHierarchy},
                     {"forcePathInHierarchy", g.forcePathInHierarchy},
                     {"tipText", g.tipText},
                     {"popoText", g.popoText},
                     {"isClick", g.isClick},
                     {"isToNext", g.isToNext},
                     {"isAnim", g.isAnim},
                     {"pos", g.pos},
                     {"hindOffset", {{"x", g.hindOffset.x}, {"y", g.hindOffset.y}}}};
}

void from_json(const engine::Json& j, GuideItem& g) {
    // Resetting first keeps a reused item from carrying old values into members that the JSON
    // leaves out.
    g = GuideItem{};
    auto read = [&j](const char* name, auto& field) {
        auto it = j.find(name);
        // An explicit null counts as absent, since converting null to a bool or string would
        // throw.
        if (it != j.end() && !it->is_null()) it->get_to(field);
    };
    read("isGuided", g.isGuided);
    read("isShowSkip", g.isShowSkip);
    read("isShowHind", g.isShowHind);
    read("isShowTip", g.isShowTip);
    read("isForceGuide", g.isForceGuide);
    read("guidePathInHierarchy", g.guidePathInHierarchy);
    read("forcePathInHierarchy", g.forcePathInHierarchy);
    read("tipText", g.tipText);
    read("popoText", g.popoText);
    read("isClick", g.isClick);
    read("isToNext", g.isToNext);
    read("isAnim", g.isAnim);
    read("pos", g.pos);
    // Anything but an object leaves the default offset, and a missing x or y becomes 0.
    if (auto it = j.find("hindOffset"); it != j.end() && it->is_object()) {
        g.hindOffset.x = it->value("x", 0.0f);
        g.hindOffset.y = it->value("y", 0.0f);
    }
}

}  // namespace game
