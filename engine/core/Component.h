// A component attached to a GameObject; templates create components by their registered type name.
#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class TemplateContext;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    RectTransform& rect() const;
    const std::string& name() const;

    // The name this component's type was registered under (empty for unregistered types).
    const std::string& typeName() const { return typeName_; }
    bool isCanvasGroup() const { return isCanvasGroup_; }

    // Reads this component's own fields from a template; links to other objects go through ctx.
    virtual void Read(const Json& fields, TemplateContext& ctx);

protected:
    friend class GameObject;
    friend class ComponentRegistry;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    std::string typeName_;
    bool isBehaviour_ = false;  // set by Behaviour: the frame passes skip a dynamic_cast per component
    bool isCanvasGroup_ = false;  // set by CanvasGroup: selectables walk their ancestors' groups every frame
};

}  // namespace engine
