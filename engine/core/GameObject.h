// A node of the scene tree: name, tag, active flag, parent, ordered children and components.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;
class Behaviour;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    RectTransform& rect() const { return *rect_; }

    // Tree. Children are owned by their parent; roots by the scene.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this object under a new parent (nullptr = scene root). keepWorldPosition keeps it in place on screen.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    // Takes ownership of a detached subtree and makes it the last child.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    GameObject* CreateChild(std::string name);
    // Child lookup by relative path "a/b/c" (inactive objects included).
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    // Path from the scene root, "Root/child/grandchild".
    std::string Path() const;

    Scene* scene() const { return scene_; }
    bool inScene() const { return scene_ != nullptr; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    // Attaches a component made elsewhere (e.g. by the registry).
    Component* AttachComponent(std::unique_ptr<Component> component);
    // Creates a component by its registered type name; nullptr when the name is unknown.
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // How many canvas groups sit on this object (destroying ones included until they are swept), so the
    // per-frame interactable walk can pass over the many objects that have none.
    int canvasGroupCount() const { return canvasGroupCount_; }

private:
    friend class Scene;
    void SetSceneRecursive(Scene* scene);
    // Re-evaluates the lifecycle state of every behaviour in this subtree.
    void RefreshSubtree();
    std::unique_ptr<GameObject> DetachFromParent();

    std::string name_;
    std::string tag_;
    bool active_ = true;

public:
    // Changes whenever which behaviours are running, or their order, may have changed (a behaviour starts or
    // stops being active and enabled, an object or component is freed, the hierarchy is reordered): the
    // scene keeps its list of running behaviours until it does.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void HierarchyChanged() { ++hierarchyVersion_; }

private:
    static inline uint64_t hierarchyVersion_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int canvasGroupCount_ = 0;
};

}  // namespace engine
