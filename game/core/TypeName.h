// The bare class name of a type ("Dish", not "game::Dish"): the key of the model, state and window tables.
#pragma once
#include <string>
#include <typeinfo>

namespace game {

// Demangles a typeid name and drops every namespace or enclosing-class prefix outside template arguments.
std::string BareTypeName(const std::type_info& type);

template <class T>
concept HasFixedTypeName = requires {
    { T::kName } -> std::convertible_to<const char*>;
};

// A type may pin its table name with `static constexpr const char* kName = "...";` (used where the
// C++ class name cannot carry the established name); otherwise the demangled class name is used.
template <class T>
const std::string& TypeNameOf() {
    static const std::string name = [] {
        if constexpr (HasFixedTypeName<T>)
            return std::string(T::kName);
        else
            return BareTypeName(typeid(T));
    }();
    return name;
}

}  // namespace game
