// Named-child lookups of a window, cached by name.
#include "game/ui/UIBase.h"

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"

namespace game {

LK_REGISTER_COMPONENT(UIBase);

engine::GameObject* UIBase::GetObject(const std::string& name) {
    if (auto it = objects.find(name); it != objects.end()) return it->second.get();
    for (auto& ref : objsList) {
        if (ref && ref->name() == name) {
            objects[name] = ref;
            return ref.get();
        }
    }
    throw std::runtime_error("get object is not find -> please add to objList <color=red>" + name + "</color>");
}

void UIBase::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("objsList"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            objsList.clear();
            for (auto* g : list) objsList.emplace_back(g);
        });
}

}  // namespace game
