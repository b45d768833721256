// Handing out, recycling and destroying pooled scene objects.
#include "game/ui/PoolManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/ui/PoolObject.h"
#include "game/ui/ResPath.h"
#include "game/ui/Timer.h"

namespace game {
namespace {

// The pool hooks are game code: one that throws is logged and the pool goes on.
void CallHook(engine::GameObject* go, void (PoolObject::*hook)(), const char* what) {
    // The try sits inside the loop, so when one component's hook throws, the other pool components
    // on the same object still get theirs. The call through the member pointer is virtual, so a
    // subclass override runs.
    for (PoolObject* p : go->GetComponents<PoolObject>()) {
        try {
            (p->*hook)();
        } catch (const std::exception& e) {
            engine::Log::Errorf("PoolManager {} {}: {}", what, go->name(), e.what());
        }
    }
}

}  // namespace

// Gives the key under which recycling files an object, so an instantiated copy lands in the same
// list as the name it was built from.
std::string PoolManager::PoolName(const std::string& objectName) {
    static const std::string kClone = "(Clone)";
    std::string name = objectName;
    // The search resumes at the cut itself because erasing pulls the following text there:
    // "Row(Clone)(Clone)" is cut at 3, found at 3 again, and ends as "Row".
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    return name;
}

engine::GameObject* PoolManager::PoolParent() {
    // The cached parent can die with its scene, so it is tested on each call and replaced by a new
    // one in the current scene. Without a scene the result is null.
    if (engine::GameObject* p = s_poolParent.get(); p && !p->IsDestroying()) return p;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    s_poolParent.Reset(scene->CreateObject("ObjectPool"));
    return s_poolParent.get();
}

// Lists are emptied but their keys stay, so finding a name in a table does not prove that it holds
// an object; callers test the list as well.
void PoolManager::Prune(PoolTable& table) {
    // Objects destroyed behind the pool's back (with their parent, by a scene clear) leave the tables.
    for (auto& [name, list] : table)
        std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r || r->IsDestroying(); });
}

// Compares object identity, not names, and uses find so that asking about an unknown name adds no
// empty entry.
bool PoolManager::Contains(const PoolTable& table, const std::string& name, const engine::GameObject* obj) {
    auto it = table.find(name);
    if (it == table.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](auto& r) { return r.get() == obj; });
}

bool PoolManager::RemoveFrom(PoolTable& table, const std::string& name, const engine::GameObject* obj,
                             bool dropEmpty) {
    auto it = table.find(name);
    if (it == table.end()) return false;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == obj; });
    if (pos == list.end()) return false;
    list.erase(pos);
    // Erasing the entry ends the life of both `it` and `list`, so nothing may touch them after
    // this line.
    if (dropEmpty && list.empty()) table.erase(it);
    return true;
}

// The slow fallback for an object whose current name no longer matches the key it was filed under.
bool PoolManager::RemoveAnywhere(PoolTable& table, const engine::GameObject* obj, bool dropEmpty) {
    // The loop must end at the first hit: RemoveFrom may erase the very entry it stands on, and
    // stepping on from there would be invalid.
    for (auto& [name, list] : table)
        if (RemoveFrom(table, std::string(name), obj, dropEmpty)) return true;
    return false;
}

// OnCreate runs while the object is not yet listed in createPools; GetNewObject adds it afterwards
// and then calls OnFetch.
engine::GameObject* PoolManager::BuildFromTemplate(const engine::Template& tmpl, engine::GameObject* parent) {
    engine::GameObject* go = engine::Resources::Instantiate(tmpl, parent);
    if (!go) throw std::runtime_error("PoolManager template is missing -> " + tmpl.path());
    go->setName(tmpl.name());
    CallHook(go, &PoolObject::OnCreate, "OnCreate");
    return go;
}

engine::GameObject* PoolManager::BuildByName(const std::string& name, engine::GameObject* parent) {
    std::optional<std::string> path = ResPath::GetPath(name);
    // An unknown name and a path whose template fails to load both leave tmpl null and end in the
    // same exception.
    auto tmpl = path ? engine::Resources::LoadTemplate(*path) : nullptr;
    if (!tmpl) throw std::runtime_error("PoolManager template is missing -> " + name);
    engine::GameObject* go = BuildFromTemplate(*tmpl, parent);
    // Kept under the name it was asked for: pool, template and window names must agree.
    go->setName(name);
    return go;
}

// The single path behind the four public create calls. A caller gives either a name or a template;
// with neither, nothing is built and the result is null. Build failures leave as exceptions.
engine::GameObject* PoolManager::GetNewObject(bool isNew, const std::string& objName,
                                              const engine::Template* tmpl, engine::GameObject* parent,
                                              bool isActive) {
    const std::string name = objName.empty() && tmpl ? tmpl->name() : objName;
    engine::GameObject* go = nullptr;
    // IsExist also prunes both tables, which is why the front of a recycled list can be taken
    // below without another liveness check.
    if (isNew || !IsExist(name)) {
        if (tmpl && objName.empty())
            go = BuildFromTemplate(*tmpl, parent);
        else if (!objName.empty() && !tmpl)
            go = BuildByName(name, parent);
    } else if (auto it = recyclePools.find(name); it != recyclePools.end() && !it->second.empty()) {
        // Objects are appended when recycled and taken from the front, so the one that has waited
        // longest is reused first.
        go = it->second.front().get();
        it->second.erase(it->second.begin());
        if (it->second.empty()) recyclePools.erase(it);
    } else {
        // The name is known only through objects still in use, with none waiting for reuse, so
        // another one is built.
        go = tmpl ? BuildFromTemplate(*tmpl, parent) : BuildByName(name, parent);
    }
    if (!go) {
        engine::Log::Error("PoolManager 加载失败：" + name);
        return nullptr;
    }
    // Listed before OnFetch, so the hook already sees the object as handed out. A reused object
    // gets its active state and new parent only after the hook, which therefore still finds it
    // under the pool parent.
    createPools[name].emplace_back(go);
    CallHook(go, &PoolObject::OnFetch, "OnFetch");
    go->SetActive(isActive);
    go->SetParent(parent);
    return go;
}

engine::GameObject* PoolManager::CreateSceneObject(const std::string& name, engine::GameObject* parent,
                                                   bool isActive) {
    // isNew skips the recycled objects, yet the result is still listed in createPools and can be
    // recycled later like a pooled one.
    return GetNewObject(true, name, nullptr, parent, isActive);
}

engine::GameObject* PoolManager::CreateSceneObject(const engine::Template& tmpl, engine::GameObject* parent,
                                                   bool isActive) {
    // The empty name tells GetNewObject to use the template's own name as the pool key.
    return GetNewObject(true, "", &tmpl, parent, isActive);
}

engine::GameObject* PoolManager::CreateSceneObjectByPool(const std::string& name, engine::GameObject* parent,
                                                         bool isActive) {
    return GetNewObject(false, name, nullptr, parent, isActive);
}

engine::GameObject* PoolManager::CreateSceneObjectByPool(const engine::Template& tmpl,
                                                         engine::GameObject* parent, bool isActive) {
    return GetNewObject(false, "", &tmpl, parent, isActive);
}

void PoolManager::DestoryByRecycle(engine::GameObject* obj, bool isSetInactive) {
    if (!obj || obj->IsDestroying()) return;
    // Clears out dead references first, so the repeat check compares against live objects only.
    Prune(recyclePools);
    const std::string name = PoolName(obj->name());
    if (Contains(recyclePools, name, obj)) {
        engine::Log::Error("Recycle repeat by Destory -> " + obj->name());
        return;
    }
    // Renamed while out of the pool: it must not stay listed as recycled under its old name too.
    RemoveAnywhere(recyclePools, obj, true);
    recyclePools[name].emplace_back(obj);
    if (isSetInactive)
        obj->SetActive(false);
    else
        obj->rect().anchoredPosition = OutOfRange;
    // Storing the pool name back undoes "(Clone)" suffixes, so the object's name and its recycled
    // key agree again.
    obj->setName(name);
    obj->SetParent(PoolParent());
    CallHook(obj, &PoolObject::OnRecycle, "OnRecycle");
    // Looked up by object, not only by name: rows are renamed while shown.
    if (!RemoveFrom(createPools, name, obj, false) && !RemoveAnywhere(createPools, obj, false))
        engine::Log::Error("PoolManager createPools not contains the object, cannot recycle it -> " + name);
}

void PoolManager::DestoryByRecycle(engine::GameObject* obj, float time) {
    // The delayed call holds a Ref, not a bare pointer, so it can tell that the object has gone.
    // An object already being destroyed is turned away by the immediate overload.
    engine::Ref<engine::GameObject> ref(obj);
    Timer::DelayCallBack(time, [ref] {
        if (ref) DestoryByRecycle(ref.get(), true);
    });
}

void PoolManager::Destory(engine::GameObject* obj) {
    if (!obj || obj->IsDestroying()) return;
    // The hook runs before the name is read and before the tables change, so a rename made inside
    // it is taken into account.
    CallHook(obj, &PoolObject::OnDestory, "OnDestory");
    const std::string name = PoolName(obj->name());
    if (!RemoveFrom(createPools, name, obj, true)) RemoveAnywhere(createPools, obj, true);
    // A destroyed object left in the recycled table would be handed out again.
    RemoveAnywhere(recyclePools, obj, true);
    engine::Scene::Destroy(obj);
}

void PoolManager::Destory(engine::GameObject* obj, float time) {
    engine::Ref<engine::GameObject> ref(obj);
    Timer::DelayCallBack(time, [ref] {
        if (ref) Destory(ref.get());
    });
}

// True when the name has an object in use or waiting, so it does not promise that one is free for
// reuse. An empty name is logged and counts as missing.
bool PoolManager::IsExist(const std::string& objName) {
    if (objName.empty()) {
        engine::Log::Error("PoolManager objName is null");
        return false;
    }
    Prune(createPools);
    Prune(recyclePools);
    for (const PoolTable* t : {&createPools, &recyclePools})
        if (auto it = t->find(objName); it != t->end() && !it->second.empty()) return true;
    return false;
}

bool PoolManager::IsExist(const engine::GameObject* obj) {
    if (!obj) return false;
    // Asks about the name, not this very object: another tracked object with the same pool name
    // also gives true.
    return IsExist(PoolName(obj->name()));
}

void PoolManager::PoolClean() {
    Prune(createPools);
    Prune(recyclePools);
    std::erase_if(createPools, [](auto& entry) { return entry.second.empty(); });
    // The table is moved out before the hooks run, so a hook that calls back into the pool cannot
    // change the lists being walked. Anything recycled by a hook goes into the fresh table and
    // outlives this clean.
    PoolTable recycled = std::move(recyclePools);
    recyclePools.clear();
    for (auto& [name, list] : recycled)
        for (auto& ref : list)
            if (engine::GameObject* go = ref.get()) {
                CallHook(go, &PoolObject::OnDestory, "OnDestory");
                engine::Scene::Destroy(go);
            }
}

void PoolManager::PoolClean(const std::string& name) {
    Prune(recyclePools);
    if (auto it = recyclePools.find(name); it != recyclePools.end()) {
        // As in the full clean, the list is detached first so that hooks cannot disturb the loop.
        auto list = std::move(it->second);
        recyclePools.erase(it);
        for (auto& ref : list)
            if (engine::GameObject* go = ref.get()) {
                CallHook(go, &PoolObject::OnDestory, "OnDestory");
                engine::Scene::Destroy(go);
            }
    }
    Prune(createPools);
    // Only an empty list is dropped; objects of this name that are still in use stay tracked.
    if (auto it = createPools.find(name); it != createPools.end() && it->second.empty())
        createPools.erase(it);
}

// The caller gets a reference to the live table, so later pool calls change what it sees, and some
// names may have empty lists.
const PoolManager::PoolTable& PoolManager::GetCreatePool() {
    Prune(createPools);
    return createPools;
}

const PoolManager::PoolTable& PoolManager::GetRecyclePool() {
    Prune(recyclePools);
    return recyclePools;
}

// Only the references are dropped; the objects themselves are not destroyed here.
void PoolManager::Reset() {
    createPools.clear();
    recyclePools.clear();
    s_poolParent.Reset();
}

}  // namespace game
