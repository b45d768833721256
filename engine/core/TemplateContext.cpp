// Deferred link resolution for templates.
#include "engine/core/TemplateContext.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void TemplateContext::Link(const std::string& path, std::function<void(GameObject*)> resolve) {
    pending_.push_back({path, std::move(resolve)});
}

void TemplateContext::LinkList(const Json& paths, std::function<void(std::vector<GameObject*>)> resolve) {
    if (!paths.is_array()) return;
    auto list = std::make_shared<std::vector<GameObject*>>(paths.size(), nullptr);
    auto remaining = std::make_shared<size_t>(paths.size());
    if (paths.empty()) {
        resolve({});
        return;
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        std::string path = paths[i].is_string() ? paths[i].get<std::string>() : std::string("?");
        Link(path, [list, remaining, i, resolve](GameObject* g) {
            (*list)[i] = g;
            if (--*remaining == 0) resolve(*list);
        });
    }
}

GameObject* TemplateContext::Lookup(const std::string& path) const {
    if (path.empty() || path == ".") return root_;
    if (path[0] == '/') {
        Scene* s = Scene::Current();
        return s ? s->Find(path) : nullptr;
    }
    return root_ ? root_->FindChild(path) : nullptr;
}

void TemplateContext::ResolveLinks() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        GameObject* g = Lookup(p.path);
        if (!g) Log::Warningf("template link '{}' not found under '{}'", p.path, root_ ? root_->name() : "?");
        p.resolve(g);
    }
}

}  // namespace engine
