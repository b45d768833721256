// Base component of every window: the named children of its template and cached lookups of them.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Canvas;
class Image;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class UIBase : public engine::Behaviour {
public:
    // The children the window's code looks up by name (set in the template).
    std::vector<engine::Ref<engine::GameObject>> objsList;
    // The window's canvas (template value; the manager does not use it).
    engine::Ref<engine::Canvas> canvas;

    // Child name -> object or component; filled on first lookup (a missing component is cached too).
    std::map<std::string, engine::Ref<engine::GameObject>> objects;
    std::map<std::string, engine::Ref<engine::Button>> buttons;
    std::map<std::string, engine::Ref<engine::Toggle>> toggles;
    std::map<std::string, engine::Ref<engine::Image>> images;
    std::map<std::string, engine::Ref<engine::Text>> texts;
    std::map<std::string, engine::Ref<engine::ScrollRect>> scrollRects;

    virtual void OnInit() {}
    virtual void OnDestory() {}

    // The entry of objsList with that name; throws when the template does not list it.
    engine::GameObject* GetObject(const std::string& name);
    // The named child's component; nullptr (logged) when the child has none.
    engine::Button* GetButton(const std::string& name);
    engine::Toggle* GetToogle(const std::string& name);
    engine::Image* GetImage(const std::string& name);
    engine::Text* GetText(const std::string& name);
    engine::ScrollRect* GetScrollRect(const std::string& name);

    // Adds a click action to the named (or given) button; returns the id RemoveOnClickListener takes, or 0
    // when there is no button.
    int AddOnClickListener(const std::string& name, std::function<void()> action);
    int AddOnClickListener(engine::Button* button, std::function<void()> action);
    // The same for toggles: the action gets the new on/off value.
    int AddOnClickListener(const std::string& name, std::function<void(bool)> action);
    int AddOnClickListener(engine::Toggle* toggle, std::function<void(bool)> action);
    // Removes an action from the named child's button, or from its toggle when it has no button.
    void RemoveOnClickListener(const std::string& name, int actionId);

    virtual void Dispose() {}

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
