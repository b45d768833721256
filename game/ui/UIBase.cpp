// Named-child lookups of a window, cached by name.
#include "game/ui/UIBase.h"

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

// Resolves a window's children by name from objsList and remembers the results in one map per
// component type. The component getters go through Lookup, which calls GetObject on a cache miss,
// and the listener functions build on those getters. Read fills objsList and canvas from the
// template through link callbacks, so lookups work only after the list has been linked.
LK_REGISTER_COMPONENT(UIBase);

// Empty references in the list are skipped, and the first entry with a matching name wins. A
// failed search caches nothing, so a later call searches again.
engine::GameObject* UIBase::GetObject(const std::string& name) {
    if (auto it = objects.find(name); it != objects.end()) return it->second.get();
    for (auto& ref : objsList) {
        if (ref && ref->name() == name) {
            objects[name] = ref;
            return ref.get();
        }
    }
    throw std::runtime_error("get object is not find -> please add to objList <color=red>" + name +
                             "</color>");
}

namespace {
// The result is cached before the null check, so a missing component is logged on the first lookup
// only and later calls return nullptr quietly. An unlisted name throws inside GetObject before the
// cache is touched.
template <class T>
T* Lookup(UIBase& ui, std::map<std::string, engine::Ref<T>>& cache, const std::string& name,
          const char* kind) {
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
engine::Toggle* UIBase::GetToogle(const std::string& name) { return Lookup(*this, toggles, name, "Toggle"); }
engine::ScrollRect* UIBase::GetScrollRect(const std::string& name) {
    return Lookup(*this, scrollRects, name, "ScrollRect");
}

int UIBase::AddOnClickListener(const std::string& name, std::function<void()> action) {
    return AddOnClickListener(GetButton(name), std::move(action));
}

int UIBase::AddOnClickListener(engine::Button* button, std::function<void()> action) {
    return button ? button->onClick.Add(std::move(action)) : 0;
}

// The action's signature picks the overload: a lambda without parameters goes to the button, one
// taking a bool goes to the toggle.
int UIBase::AddOnClickListener(const std::string& name, std::function<void(bool)> action) {
    return AddOnClickListener(GetToogle(name), std::move(action));
}

int UIBase::AddOnClickListener(engine::Toggle* toggle, std::function<void(bool)> action) {
    return toggle ? toggle->onValueChanged.Add(std::move(action)) : 0;
}

void UIBase::RemoveOnClickListener(const std::string& name, int actionId) {
    // The child is probed with GetComponent directly, because GetButton on a child that has only a
    // toggle would log an error and cache a null button.
    engine::GameObject* child = GetObject(name);
    if (child->GetComponent<engine::Button>()) {
        GetButton(name)->onClick.Remove(actionId);
    } else if (child->GetComponent<engine::Toggle>()) {
        GetToogle(name)->onValueChanged.Remove(actionId);
    } else {
        engine::Log::Error("get compoment is not find -> " + name + " Button");
    }
}

// A field absent from the template leaves its member as it was. The list callback clears objsList
// first, so the linked list replaces the old entries instead of adding to them.
void UIBase::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("objsList"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            objsList.clear();
            for (auto* g : list) objsList.emplace_back(g);
        });
    // The canvas becomes null when the linked object is missing or has no Canvas component.
    if (auto it = fields.find("canvas"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { canvas = g ? g->GetComponent<engine::Canvas>() : nullptr; });
}

}  // namespace game
