// Base component of every window: the named children of its template and cached lookups of them.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class UIBase : public engine::Behaviour {
public:
    // The children the window's code looks up by name (set in the template).
    std::vector<engine::Ref<engine::GameObject>> objsList;

    // Child name -> object; filled on first lookup.
    std::map<std::string, engine::Ref<engine::GameObject>> objects;

    virtual void OnInit() {}
    virtual void OnDestory() {}

    // The entry of objsList with that name; throws when the template does not list it.
    engine::GameObject* GetObject(const std::string& name);

    virtual void Dispose() {}

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
