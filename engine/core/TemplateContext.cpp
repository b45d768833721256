// Deferred link resolution for templates.
#include "engine/core/TemplateContext.h"

#include <exception>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Queues links from paths to objects while a tree is being built, then looks each one up and runs
// its callback when ResolveLinks is called, so a link may name an object created later. LinkList
// splits into one Link per element, and these share a result vector and a countdown. Lookup
// searches under the root, or among detached roots and then the current scene.
void TemplateContext::Link(const std::string& path, std::function<void(GameObject*)> resolve) {
    pending_.push_back({path, std::move(resolve)});
}

void TemplateContext::LinkList(const Json& paths, std::function<void(std::vector<GameObject*>)> resolve) {
    if (!paths.is_array()) return;
    auto list = std::make_shared<std::vector<GameObject*>>(paths.size(), nullptr);
    auto remaining = std::make_shared<size_t>(paths.size());
    // With no elements nothing would count down to zero, so the callback runs at once instead of
    // being queued.
    if (paths.empty()) {
        resolve({});
        return;
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        // A non-string entry still queues a link, so the countdown completes and later entries
        // keep their index.
        std::string path = paths[i].is_string() ? paths[i].get<std::string>() : std::string("?");
        Link(path, [list, remaining, i, resolve](GameObject* g) {
            (*list)[i] = g;
            if (--*remaining == 0) resolve(*list);
        });
    }
}

GameObject* TemplateContext::Lookup(const std::string& path) const {
    if (root_ && (path.empty() || path == ".")) return root_;
    if (path.empty()) return nullptr;
    if (path[0] == '/' || !root_) {
        std::string_view p = path;
        while (!p.empty() && p.front() == '/') p.remove_prefix(1);
        size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        // For "A/B", a root named "A" without a child "B" does not end the search; later roots and
        // the scene are still tried.
        for (GameObject* r : detachedRoots_) {
            if (!r || r->name() != first) continue;
            if (slash == std::string_view::npos) return r;
            if (GameObject* g = r->FindChild(p.substr(slash + 1))) return g;
        }
        Scene* s = Scene::Current();
        return s ? s->Find(p) : nullptr;
    }
    return root_->FindChild(path);
}

void TemplateContext::ResolveLinks() {
    // Links queued by a callback land in pending_ for the next call, leaving the vector being
    // iterated untouched.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        GameObject* g = Lookup(p.path);
        if (!g)
            Log::Warningf("template link '{}' not found under '{}'{}", p.path, root_ ? root_->name() : "/",
                          source_.empty() ? "" : " (" + source_ + ")");
        try {
            p.resolve(g);
        } catch (const std::exception& e) {
            Log::Errorf("template link '{}'{}: {}", p.path, source_.empty() ? "" : " (" + source_ + ")", e.what());
        }
    }
}

}  // namespace engine
