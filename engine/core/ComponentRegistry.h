// Component factories by type name, so templates and the scene file can place components.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static bool Register(const std::string& typeName) {
        Register(typeName, [] { return std::unique_ptr<Component>(new T()); });
        return true;
    }
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace engine

// Registers a component type under its C++ name. Place once in the type's .cpp file.
#define LK_REGISTER_COMPONENT(Type) \
    static const bool lk_registered_##Type = ::engine::ComponentRegistry::Register<Type>(#Type)
// Registers under an explicit name (for types inside namespaces or with template-facing names).
#define LK_REGISTER_COMPONENT_AS(Type, Name, Tag) \
    static const bool lk_registered_##Tag = ::engine::ComponentRegistry::Register<Type>(Name)
