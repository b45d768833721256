// Typed child lookup by path with the game's log lines for a missing source, child or component.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "game/core/TypeName.h"

namespace game {

class UIExpand {
public:
    // The child of `soure` at path `name`, or nullptr (logged).
    static engine::GameObject* FindSceneObject(const engine::GameObject* soure, const std::string& name);
    static engine::GameObject* FindSceneObject(const engine::RectTransform* soure, const std::string& name) {
        return FindSceneObject(soure ? soure->gameObject() : nullptr, name);
    }

    // The component T of the child at path `name`, or nullptr (logged).
    template <class T>
    static T* Find(const engine::GameObject* soure, const std::string& name) {
        engine::GameObject* child = FindSceneObject(soure, name);
        if (!child) return nullptr;
        T* t = child->GetComponent<T>();
        if (!t) LogMissingComponent(child->name(), TypeNameOf<T>());
        return t;
    }
    template <class T>
    static T* Find(const engine::RectTransform* soure, const std::string& name) {
        return Find<T>(soure ? soure->gameObject() : nullptr, name);
    }

private:
    static void LogMissingComponent(const std::string& child, const std::string& type);
};

}  // namespace game
