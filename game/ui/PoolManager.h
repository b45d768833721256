// Builds scene objects from named templates, tracks what it handed out and takes objects back for reuse.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {
class Template;
}

namespace game {

class PoolManager {
public:
    // Pool name -> objects, oldest first.
    using PoolTable = std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>;

    static constexpr engine::Vec3 OutOfRange{9000, 9000, 9000};

    // Always build a new object: by template name (through ResPath) or from a template. A name whose template
    // is missing throws an error naming it.
    static engine::GameObject* CreateSceneObject(const std::string& name,
                                                 engine::GameObject* parent = nullptr, bool isActive = true);
    static engine::GameObject* CreateSceneObject(const engine::Template& tmpl,
                                                 engine::GameObject* parent = nullptr, bool isActive = true);
    // Reuse the oldest recycled object of that name when there is one, else build a new one.
    static engine::GameObject* CreateSceneObjectByPool(const std::string& name,
                                                       engine::GameObject* parent = nullptr,
                                                       bool isActive = true);
    static engine::GameObject* CreateSceneObjectByPool(const engine::Template& tmpl,
                                                       engine::GameObject* parent = nullptr,
                                                       bool isActive = true);

    template <class T>
    static T* CreateSceneObject(const std::string& name, engine::GameObject* parent = nullptr,
                                bool isActive = true) {
        engine::GameObject* go = CreateSceneObject(name, parent, isActive);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* CreateSceneObjectByPool(const std::string& name, engine::GameObject* parent = nullptr,
                                      bool isActive = true) {
        engine::GameObject* go = CreateSceneObjectByPool(name, parent, isActive);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* CreateSceneObject(const engine::Template& tmpl, engine::GameObject* parent = nullptr,
                                bool isActive = true) {
        engine::GameObject* go = CreateSceneObject(tmpl, parent, isActive);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* CreateSceneObjectByPool(const engine::Template& tmpl, engine::GameObject* parent = nullptr,
                                      bool isActive = true) {
        engine::GameObject* go = CreateSceneObjectByPool(tmpl, parent, isActive);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Takes an object back for reuse: parked under "ObjectPool", deactivated or moved to OutOfRange.
    // Recycling an object twice logs "Recycle repeat by Destory -> " + its name and changes nothing.
    static void DestoryByRecycle(engine::GameObject* obj, bool isSetInactive = true);
    // The same, deactivating it, after `time` seconds of scaled time (skipped if it is gone by then).
    static void DestoryByRecycle(engine::GameObject* obj, float time);
    // Destroys an object for good (at the end of the frame), dropping it from both tables.
    static void Destory(engine::GameObject* obj);
    static void Destory(engine::GameObject* obj, float time);

    static bool IsExist(const std::string& objName);
    static bool IsExist(const engine::GameObject* obj);

    // Destroys every recycled object (of one name).
    static void PoolClean();
    static void PoolClean(const std::string& name);

    // The "ObjectPool" parent, made on first use.
    static engine::GameObject* PoolParent();
    static const PoolTable& GetCreatePool();
    static const PoolTable& GetRecyclePool();

    // An object's pool name: its name with every "(Clone)" removed.
    static std::string PoolName(const std::string& objectName);

    // Forgets both tables and the pool parent (tests and a full restart).
    static void Reset();

private:
    static engine::GameObject* GetNewObject(bool isNew, const std::string& objName,
                                            const engine::Template* tmpl, engine::GameObject* parent,
                                            bool isActive);
    static engine::GameObject* BuildByName(const std::string& name, engine::GameObject* parent);
    static engine::GameObject* BuildFromTemplate(const engine::Template& tmpl, engine::GameObject* parent);
    static void Prune(PoolTable& table);
    static bool Contains(const PoolTable& table, const std::string& name, const engine::GameObject* obj);
    static bool RemoveFrom(PoolTable& table, const std::string& name, const engine::GameObject* obj,
                           bool dropEmpty);
    static bool RemoveAnywhere(PoolTable& table, const engine::GameObject* obj, bool dropEmpty);

    static inline PoolTable createPools;
    static inline PoolTable recyclePools;
    static inline engine::Ref<engine::GameObject> s_poolParent;
};

}  // namespace game
