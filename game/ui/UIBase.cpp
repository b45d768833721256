// Named-child lookups of a window, cached by name.
#include "game/ui/UIBase.h"

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

namespace {
template <class T>
T* Lookup(UIBase& ui, std::map<std::string, engine::Ref<T>>& cache, const std::string& name, const char* kind) {
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    T* found = ui.GetObject(name)->GetComponent<T>();
    cache[name] = found;
    if (!found) engine::Log::Error("get compoment is not find -> " + name + " " + kind);
    return found;
}
}  // namespace

engine::Button* UIBase::GetButton(const std::string& name) { return Lookup(*this, buttons, name, "Button"); }
engine::Image* UIBase::GetImage(const std::string& name) { return Lookup(*this, images, name, "Image"); }
engine::Text* UIBase::GetText(const std::string& name) { return Lookup(*this, texts, name, "Text"); }

int UIBase::AddOnClickListener(const std::string& name, std::function<void()> action) {
    return AddOnClickListener(GetButton(name), std::move(action));
}

int UIBase::AddOnClickListener(engine::Button* button, std::function<void()> action) {
    return button ? button->onClick.Add(std::move(action)) : 0;
}

void UIBase::RemoveOnClickListener(const std::string& name, int actionId) {
    if (engine::Button* button = GetButton(name)) button->onClick.Remove(actionId);
}

void UIBase::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("objsList"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            objsList.clear();
            for (auto* g : list) objsList.emplace_back(g);
        });
    if (auto it = fields.find("canvas"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) {
            canvas = g ? g->GetComponent<engine::Canvas>() : nullptr;
        });
}

}  // namespace game
