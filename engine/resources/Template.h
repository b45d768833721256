// A parsed object template: the JSON object tree of one template file, kept in the resource cache.
#pragma once
#include <string>

#include "engine/core/Json.h"

namespace engine {

class Template {
public:
    Template(std::string path, Json root);

    // Resource path the template was loaded from (relative to the resource root, no extension).
    const std::string& path() const { return path_; }
    // The root object's name: its "name" field, else the file name.
    const std::string& name() const { return name_; }
    const Json& json() const { return root_; }

private:
    std::string path_;
    std::string name_;
    Json root_;
};

}  // namespace engine
