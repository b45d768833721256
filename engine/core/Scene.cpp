// Scene passes and deferred destruction.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Scene* g_current = nullptr;

// A template, not std::function: the passes walk every object every frame.
template <class Fn>
void ForEachDepthFirst(const std::vector<std::unique_ptr<GameObject>>& list, bool activeOnly, Fn& fn) {
    for (auto& g : list) {
        if (activeOnly && !g->activeSelf()) continue;
        fn(g.get());
        ForEachDepthFirst(g->children(), activeOnly, fn);
    }
}
}  // namespace

// The newest scene is current while it lives (tests may make one inside another's lifetime).
Scene::Scene() {
    previous_ = g_current;
    g_current = this;
}

Scene::~Scene() {
    Clear();
    if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() { return g_current; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return Add(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Scene::Add(std::unique_ptr<GameObject> tree, GameObject* parent) {
    if (parent) return parent->AddChild(std::move(tree));
    GameObject* raw = tree.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(tree));
    GameObject::HierarchyChanged();
    raw->SetSceneRecursive(this);
    raw->RefreshSubtree();
    return raw;
}

void Scene::AddRoots(std::vector<std::unique_ptr<GameObject>> trees) {
    std::vector<GameObject*> added;
    added.reserve(trees.size());
    for (auto& t : trees) {
        if (!t) continue;
        added.push_back(t.get());
        t->parent_ = nullptr;
        t->SetSceneRecursive(this);
        roots_.push_back(std::move(t));
    }
    GameObject::HierarchyChanged();
    for (GameObject* g : added)
        if (g->scene_ == this && !g->parent_) g->RefreshSubtree();
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != rootName || r->IsDestroying()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* g = r->FindChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    auto visit = [&](GameObject* g) {
        if (!found && g->tag() == tag && !g->IsDestroying()) found = g;
    };
    ForEachDepthFirst(roots_, false, visit);
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto visit = [&](GameObject* g) {
        if (g->tag() == tag && !g->IsDestroying()) out.push_back(g);
    };
    ForEachDepthFirst(roots_, false, visit);
    return out;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    Scene* s = object->scene_;
    if (!s) {
        Log::Warningf("Destroy of '{}' which is not in a scene", object->name());
        return;
    }
    s->pendingObjects_.push_back(object);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroying_) return;
    if (!(delaySeconds > 0)) {
        Destroy(object);
        return;
    }
    if (Scene* s = object->scene_) s->delayed_.push_back({Ref<GameObject>(object), delaySeconds, Time::frameCount()});
    else Log::Warningf("Destroy of '{}' which is not in a scene", object->name());
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    if (dynamic_cast<RectTransform*>(component)) {
        Log::Warning("A RectTransform cannot be removed from its object");
        return;
    }
    component->destroying_ = true;
    GameObject* g = component->gameObject();
    if (g && g->scene_) g->scene_->pendingComponents_.push_back(component);
}

void Scene::TearDown(GameObject* object) {
    // Disable first (the whole subtree), then OnDestroy, children before their parent.
    // By index: an OnDestroy may add children or components here, and those go too.
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* ch = object->children_[i].get();
        ch->destroying_ = true;
        TearDown(ch);
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        c->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            b->RefreshState();
            if (b->awoken_) b->CallGuarded(&Behaviour::OnDestroy, "OnDestroy");
            // Routine locals may point at their owner: free the frames while it still exists.
            b->StopAllRoutines();
        }
    }
    for (auto& c : object->components_) c->EndLife();
    object->EndLife();
}

void Scene::DestroyNow(std::unique_ptr<GameObject> object) {
    if (!object) return;
    TearDown(object.get());
    // An OnDestroy may have asked for parts of this tree that were not torn down yet; they go with it now.
    GameObject* top = object.get();
    auto inside = [top](const GameObject* g) { return g == top || g->IsChildOf(top); };
    std::erase_if(pendingObjects_, inside);
    std::erase_if(pendingComponents_, [&](const Component* c) { return inside(c->gameObject()); });
    object.reset();
}

void Scene::RemoveComponentNow(Component* component) {
    GameObject* g = component->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        b->RefreshState();
        if (b->awoken_) b->CallGuarded(&Behaviour::OnDestroy, "OnDestroy");
        b->StopAllRoutines();
    }
    component->EndLife();
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
    if (it != list.end()) {
        if (component->isCanvasGroup_) --g->canvasGroupCount_;
        list.erase(it);
    }
    GameObject::HierarchyChanged();
}

void Scene::FlushDestroys() {
    // Inside a pass (a nested frame) the outer pass still walks these objects: they go when it is done.
    if (passDepth_ > 0) return;
    if (!delayed_.empty()) {
        const double dt = Time::deltaTime();
        for (Delayed& d : delayed_) {
            if (d.frame >= Time::frameCount()) continue;
            if ((d.remaining -= dt) <= 1e-6 && d.object) Destroy(d.object.get());
        }
        std::erase_if(delayed_, [](const Delayed& d) { return d.remaining <= 1e-6 || !d.object; });
    }
    // OnDestroy may destroy more; keep going until nothing is pending.
    for (int guard = 0; guard < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++guard) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        // Components of objects that die anyway are handled with their object.
        for (Component* c : comps) {
            GameObject* g = c->gameObject();
            bool dying = false;
            for (GameObject* p = g; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), p) != objs.end()) dying = true;
            if (!dying) RemoveComponentNow(c);
        }
        // Skip objects whose ancestor is also pending: the ancestor takes them along. Decided before anything
        // is freed, since a child listed after its parent is gone once the parent is.
        std::vector<GameObject*> tops;
        for (GameObject* o : objs) {
            bool ancestorPending = false;
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), p) != objs.end()) ancestorPending = true;
            if (!ancestorPending) tops.push_back(o);
        }
        for (GameObject* o : tops) DestroyNow(o->DetachFromParent());
    }
}

void Scene::CollectActiveBehaviours(std::vector<Behaviour*>& out) const {
    // Several passes a frame (one per fixed step) mostly find the same behaviours: walk the tree again
    // only when something that decides them changed.
    if (runningVersion_ == GameObject::hierarchyVersion()) {
        out = running_;
        return;
    }
    out.clear();
    auto visit = [&](GameObject* g) {
        for (auto& c : g->components_)
            if (c->isBehaviour_) {
                auto* b = static_cast<Behaviour*>(c.get());
                if (b->enabledState_) out.push_back(b);
            }
    };
    ForEachDepthFirst(roots_, true, visit);
    running_ = out;
    runningVersion_ = GameObject::hierarchyVersion();
}

// Each pass walks a snapshot of the active behaviours, kept in a reused list. A callback may start another
// pass (tests step frames from inside one), so the lists form a small stack, one per nesting level.
std::vector<Behaviour*>& Scene::BeginPass(uint8_t pass) {
    if (passDepth_ == passScratch_.size()) passScratch_.emplace_back();
    std::vector<Behaviour*>& list = passScratch_[passDepth_++];
    const uint64_t before = runningVersion_;
    CollectActiveBehaviours(list);
    if (runningVersion_ != before) unstarted_ = true;
    if (pass == 0) return list;
    // Most behaviours override none of the passes: a pass walks only those that may do something in it.
    PassList& cached = passLists_[pass == Behaviour::kNoUpdate ? 0 : pass == Behaviour::kNoLateUpdate ? 1 : 2];
    if (cached.pass != pass || cached.version != runningVersion_ || cached.marks != Behaviour::unusedMarks_) {
        cached.pass = pass;
        cached.list.clear();
        for (Behaviour* b : running_)
            if (!(b->unusedPasses_ & pass)) cached.list.push_back(b);
        cached.version = runningVersion_;
        cached.marks = Behaviour::unusedMarks_;
    }
    list = cached.list;
    return list;
}

void Scene::EndPass(std::vector<Behaviour*>& list) {
    list.clear();  // no pointer outlives the pass
    --passDepth_;
}

void Scene::RunFixedUpdate() {
    auto& list = BeginPass(Behaviour::kNoFixedUpdate);
    for (Behaviour* b : list)
        if (b->enabledState_ && b->started_ && !(b->unusedPasses_ & Behaviour::kNoFixedUpdate))
            b->CallGuarded(&Behaviour::FixedUpdate, "FixedUpdate");
    EndPass(list);
}

void Scene::RunUpdate() {
    if (unstarted_ || runningVersion_ != GameObject::hierarchyVersion()) {
        auto& all = BeginPass(0);
        unstarted_ = false;
        for (Behaviour* b : all)
            if (b->enabledState_ && !b->started_) {
                b->started_ = true;
                b->CallGuarded(&Behaviour::Start, "Start");
            }
        EndPass(all);
    }
    // Behaviours that came during the Starts wait for the next frame, for their Start first.
    auto& list = BeginPass(Behaviour::kNoUpdate);
    for (Behaviour* b : list)
        if (b->enabledState_ && b->started_ && !(b->unusedPasses_ & Behaviour::kNoUpdate))
            b->CallGuarded(&Behaviour::Update, "Update");
    EndPass(list);
}

void Scene::RunLateUpdate() {
    auto& list = BeginPass(Behaviour::kNoLateUpdate);
    for (Behaviour* b : list)
        if (b->enabledState_ && b->started_ && !(b->unusedPasses_ & Behaviour::kNoLateUpdate))
            b->CallGuarded(&Behaviour::LateUpdate, "LateUpdate");
    EndPass(list);
}

void Scene::Clear() {
    for (auto& r : roots_) r->destroying_ = true;
    while (!roots_.empty()) {
        std::unique_ptr<GameObject> r = std::move(roots_.back());
        roots_.pop_back();
        DestroyNow(std::move(r));
    }
    pendingObjects_.clear();
    pendingComponents_.clear();
    delayed_.clear();
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    auto visit = [&](GameObject*) { ++n; };
    ForEachDepthFirst(roots_, false, visit);
    return n;
}

}  // namespace engine
