// Passed to Component::Read while a template or the scene file is built: resolves links once the tree exists.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class GameObject;

class TemplateContext {
public:
    explicit TemplateContext(GameObject* root = nullptr) : root_(root) {}

    // The object a link path is relative to ("" = the root itself). Scene files use absolute paths from a
    // scene root; templates use paths relative to the template root. With no root every path is absolute.
    GameObject* root() const { return root_; }
    void setRoot(GameObject* root) { root_ = root; }
    // Roots that are being built and are not in the scene yet; absolute paths look here first.
    void setDetachedRoots(std::vector<GameObject*> roots) { detachedRoots_ = std::move(roots); }
    // Names the template in warnings.
    void setSource(std::string source) { source_ = std::move(source); }
    size_t pendingCount() const { return pending_.size(); }

    // Calls `resolve` with the object at `path` once the whole tree has been built (nullptr when missing,
    // with a logged warning naming the path).
    void Link(const std::string& path, std::function<void(GameObject*)> resolve);
    void LinkList(const Json& paths, std::function<void(std::vector<GameObject*>)> resolve);
    // Runs every pending link; called by the builder after the tree is complete.
    void ResolveLinks();

    GameObject* Lookup(const std::string& path) const;

private:
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> resolve;
    };
    GameObject* root_;
    std::vector<GameObject*> detachedRoots_;
    std::string source_;
    std::vector<Pending> pending_;
};

}  // namespace engine
