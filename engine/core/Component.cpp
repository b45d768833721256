// Component basics.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

// Forwards rect and name to the owning object, so a component must be attached before either is
// called.
RectTransform& Component::rect() const { return gameObject_->rect(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::Read(const Json&, TemplateContext&) {}

}  // namespace engine
