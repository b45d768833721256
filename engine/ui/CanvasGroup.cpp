// Canvas group fields and the interactable walk used by selectables.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiJson.h"

namespace engine {

LK_REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    // Selectables ask every frame: most ancestors hold no group, and those that do are found by a flag
    // rather than a cast of every component.
    for (const GameObject* g = object; g; g = g->parent()) {
        if (g->canvasGroupCount() == 0) continue;
        for (auto& c : g->components()) {
            if (!c->isCanvasGroup()) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->enabled() || group->IsDestroying()) continue;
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
