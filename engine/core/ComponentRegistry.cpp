// The component factory table.
#include "engine/core/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
// Maps type names to component factories, filled by registrations that run during static
// initialisation; the function-local static is built on first use, so it exists whichever source
// file registers first.
std::map<std::string, ComponentRegistry::Factory>& Table() {
    static std::map<std::string, ComponentRegistry::Factory> table;
    return table;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void ComponentRegistry::Register(const std::string& typeName, Factory factory) { Table()[typeName] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Table().find(typeName);
    if (it == Table().end()) return nullptr;
    auto c = it->second();
    // Stamped here because the factory takes no name.
    c->typeName_ = typeName;
    return c;
}

bool ComponentRegistry::Has(const std::string& typeName) { return Table().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace engine
