// Template bookkeeping.
#include "engine/resources/Template.h"

namespace engine {

// Uses a string "name" field when the root has one, else the path's last segment:
// "templates/PanelTip" gives "PanelTip".
Template::Template(std::string path, Json root) : path_(std::move(path)), root_(std::move(root)) {
    if (root_.is_object() && root_.contains("name") && root_["name"].is_string()) {
        name_ = root_["name"].get<std::string>();
    } else {
        size_t slash = path_.find_last_of('/');
        name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    }
}

}  // namespace engine
