// The one scene: root objects, lookups by path and tag, the update passes and deferred destruction.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the running engine (set while an Engine exists).
    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Takes a detached subtree into the scene (as a root, or under parent).
    GameObject* Add(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
    // Takes several roots at once: all of them are in the scene before the first Awake runs.
    void AddRoots(std::vector<std::unique_ptr<GameObject>> trees);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "Root/child/grandchild"; a leading "/" is allowed. Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

    // Deferred: the object (or component) leaves at the end of the frame; Refs to it read null after that.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys the object once `delaySeconds` of scaled frame time have passed (at the end of that frame).
    static void Destroy(GameObject* object, float delaySeconds);
    void FlushDestroys();
    size_t pendingDestroyCount() const { return pendingObjects_.size() + pendingComponents_.size(); }

    // The frame passes, in scene order (depth first, sibling order). Behaviours added during a pass wait
    // for the next frame.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Destroys everything (used when the game restarts or the engine shuts down).
    void Clear();

    size_t ObjectCount() const;

private:
    friend class GameObject;
    void CollectActiveBehaviours(std::vector<Behaviour*>& out) const;
    void DestroyNow(std::unique_ptr<GameObject> object);
    void TearDown(GameObject* object);
    void RemoveComponentNow(Component* component);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    struct Delayed {
        Ref<GameObject> object;
        double remaining;
        uint64_t frame;  // counting starts with the next frame
    };
    std::vector<Delayed> delayed_;
    // `pass` is one of Behaviour's kNo... bits (0 for every running behaviour): those known to do nothing in
    // that pass are left out.
    std::vector<Behaviour*>& BeginPass(uint8_t pass);
    void EndPass(std::vector<Behaviour*>& list);
    std::vector<std::vector<Behaviour*>> passScratch_;
    // The last walk's result and the hierarchy version it was taken at (none yet: a version never reached).
    mutable std::vector<Behaviour*> running_;
    mutable uint64_t runningVersion_ = UINT64_MAX;
    // The running list without those that do nothing in one pass, per pass, and what it was made from.
    struct PassList {
        uint8_t pass = 0;
        std::vector<Behaviour*> list;
        uint64_t version = UINT64_MAX, marks = UINT64_MAX;
    };
    PassList passLists_[3];
    // Some running behaviour may not have had its Start yet (true after every new walk).
    bool unstarted_ = true;
    size_t passDepth_ = 0;
    Scene* previous_ = nullptr;
};

}  // namespace engine
