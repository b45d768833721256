// Canvas group fields and the interactable walk used by selectables.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiJson.h"

namespace engine {

LK_REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    // Selectables ask every frame: walk the components directly rather than collecting them.
    for (const GameObject* g = object; g; g = g->parent()) {
        for (auto& c : g->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->IsDestroying()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::Read(const Json& f, TemplateContext&) {
    uijson::Get(f, "alpha", alpha);
    uijson::Get(f, "interactable", interactable);
    uijson::Get(f, "blocksRaycasts", blocksRaycasts);
    uijson::Get(f, "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
