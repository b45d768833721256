// Reading the economy screens' template links: a field names a child path (relative to the template root) or
// a list of them; the object or its component is wired once the tree exists.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateContext.h"

namespace game::uilinks {

inline void Link(const engine::Json& fields, engine::TemplateContext& ctx, const char* key,
                 engine::Ref<engine::GameObject>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
}

template <class T>
void Link(const engine::Json& fields, engine::TemplateContext& ctx, const char* key, engine::Ref<T>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<T>() : nullptr; });
}

inline void LinkList(const engine::Json& fields, engine::TemplateContext& ctx, const char* key,
                     std::vector<engine::Ref<engine::GameObject>>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_array())
        ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> gs) {
            out.clear();
            for (engine::GameObject* g : gs) out.emplace_back(g);
        });
}

template <class T>
void LinkList(const engine::Json& fields, engine::TemplateContext& ctx, const char* key,
              std::vector<engine::Ref<T>>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_array())
        ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> gs) {
            out.clear();
            for (engine::GameObject* g : gs) out.emplace_back(g ? g->GetComponent<T>() : nullptr);
        });
}

// Shows or hides an object that may be gone.
inline void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->SetActive(on);
}

}  // namespace game::uilinks
