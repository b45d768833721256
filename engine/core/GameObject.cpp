// Scene tree operations; lifecycle callbacks fire when a subtree enters, leaves or changes activity in a scene.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace engine {

// Maintains the object tree and has behaviours re-evaluate their state when it changes. An
// attached object is owned by one list, its parent's children_ or the scene's roots_, and scene_
// is repeated in every node of a subtree. Moves take the owning pointer out of one list, put it in
// another, update scene_ downwards and only then call RefreshSubtree, so callbacks meet a finished
// tree. Structural edits also call HierarchyChanged, which outdates the scene's list of running
// behaviours.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto rt = std::make_unique<RectTransform>();
    rt->gameObject_ = this;
    rt->typeName_ = "RectTransform";
    rect_ = rt.get();
    components_.push_back(std::move(rt));
}

GameObject::~GameObject() { HierarchyChanged(); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->active_) return false;
    return true;
}

// Outside a scene just the flag changes; AddChild runs the refresh once the subtree joins a scene.
void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (scene_) RefreshSubtree();
}

void GameObject::RefreshSubtree() {
    // Snapshot: callbacks may add components or children.
    std::vector<Behaviour*> behaviours;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    for (auto* b : behaviours) b->RefreshState();
    std::vector<GameObject*> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.push_back(ch.get());
    // A callback may have moved a child to another parent; SetParent does its own refresh, so the
    // child is skipped here.
    for (auto* k : kids)
        if (k->parent_ == this) k->RefreshSubtree();
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts positions after this object has been taken out. With [A, B, C], moving A to 1
// gives [B, C], then [B, A, C]; moving it to 2 reaches the end of the shortened list and appends.
void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    // Ownership leaves the slot first, so erase drops an empty pointer instead of deleting this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    HierarchyChanged();
    if (index < 0 || index >= static_cast<int>(list->size())) list->push_back(std::move(self));
    else list->insert(list->begin() + index, std::move(self));
}

// Hands ownership to the caller, or returns null when no list holds the object. scene_ stays set
// until SetParent replaces it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    HierarchyChanged();
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ && (newParent || scene_)) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
    // Read while the old parent is still linked, because detaching changes the chain above.
    Vec2 world = rect_->WorldPosition();
    Scene* oldScene = scene_;
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;  // detached objects are moved by AddChild instead
    Scene* targetScene = newParent ? newParent->scene_ : oldScene;
    HierarchyChanged();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (targetScene) {
        targetScene->roots_.push_back(std::move(self));
    }
    if (targetScene != oldScene) SetSceneRecursive(targetScene);
    if (keepWorldPosition) rect_->SetWorldPosition(world);
    // Also when it left the scene (moved under a detached parent): its behaviours get OnDisable.
    if (scene_ || oldScene) RefreshSubtree();
}

// Expects a non-null child that no list owns. Under a detached parent no refresh runs until that
// tree enters a scene.
GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    HierarchyChanged();
    if (raw->scene_ != scene_) raw->SetSceneRecursive(scene_);
    if (scene_) raw->RefreshSubtree();
    return raw;
}

GameObject* GameObject::CreateChild(std::string name) { return AddChild(std::make_unique<GameObject>(std::move(name))); }

// Follows the first live child matching each part and never backtracks: with two children named a,
// a/b fails if the first lacks b. Empty parts are skipped, so a//b equals a/b, and an empty path
// returns this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->IsDestroying()) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// Starts at the parent, so an object is not its own child; SetParent tests that case separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

// Owner, count and list are set before RefreshState, so callbacks can already find the component.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (raw->isCanvasGroup_) ++canvasGroupCount_;
    components_.push_back(std::move(component));
    HierarchyChanged();
    if (scene_)
        if (auto* b = dynamic_cast<Behaviour*>(raw)) b->RefreshState();
    return raw;
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    return AttachComponent(std::move(c));
}

}  // namespace engine
