// Fades a whole subtree and switches its taps off: alpha multiplies down, interactable and blocksRaycasts AND
// down.
//
// Template fields: "alpha" (0-1), "interactable", "blocksRaycasts", "ignoreParentGroups" (bools).
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { isCanvasGroup_ = true; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether selectables under `object` accept input, after every enabled group above it.
    static bool GroupsAllowInteraction(const class GameObject* object);

    void Read(const Json& fields, TemplateContext& ctx) override;
};

}  // namespace engine
