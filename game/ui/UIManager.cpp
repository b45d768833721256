// Window tables, the open/close/show/hide steps and the removal of windows for good.
#include "game/ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ui/PoolManager.h"
#include "game/ui/UILayerManager.h"
#include "game/ui/UIStackManager.h"
#include "game/ui/UISystemManager.h"

namespace game {

// Opens, closes, hides and destroys windows, tracking them in two static tables keyed by object
// name: showUIs for open windows and hideUIs for closed ones kept for reuse. Opening reuses a
// hidden window or creates one, moves it to the shown table, the layer stack and its layer, then
// sends the open events and starts the enter animation. Closing takes it out of showUIs, and
// CloseComplete files it under hideUIs, directly or after the exit animation. HideUI and ShowUI
// change visibility only and leave the tables alone. The getters for the root and its two managers
// run Init on demand.
LK_REGISTER_COMPONENT(UIManager);

using engine::GameObject;
using engine::Log;
using Status = UIWindowBase::WindowStatus;

// These references test false once their object is destroyed, which is what makes the getters
// below run Init again.
engine::Ref<GameObject> UIManager::m_UIManager_Go;
engine::Ref<UILayerManager> UIManager::m_UILayerManager;
engine::Ref<UIStackManager> UIManager::m_UIStackManager;
std::map<std::string, UIManager::WindowList> UIManager::showUIs;
std::map<std::string, UIManager::WindowList> UIManager::hideUIs;
bool UIManager::hasInit = false;
engine::Vec2 UIManager::canvasSize;
// When unset, the pool manager builds and disposes of windows. Reset leaves both hooks installed.
UIManager::WindowBuilder UIManager::s_builder;
UIManager::WindowDisposer UIManager::s_disposer;

namespace {

// Windows are appended at the back, so walking backwards gives the most recently added one.
// Entries whose window was destroyed elsewhere are skipped, and null means no live window is left.
UIWindowBase* Newest(const UIManager::WindowList& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

// Every live window of a table, oldest name first; a snapshot, since the steps below change the tables.
std::vector<engine::Ref<UIWindowBase>> AllOf(const std::map<std::string, UIManager::WindowList>& table) {
    std::vector<engine::Ref<UIWindowBase>> out;
    for (auto& [name, list] : table)
        for (auto& r : list)
            if (r) out.push_back(r);
    return out;
}

// The window hooks are guarded like every callback a service runs: a failing window must not break the
// tables (a window lost from both tables could never be opened again).
template <class F>
void Guard(UIWindowBase* ui, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // The label is glued straight between the window name and the error text, so a window
        // "Bag" failing in OnOpen logs "BagOnOpen Exception: " and the reason.
        Log::Error(ui->name() + what + e.what());
    } catch (...) {
        Log::Error(ui->name() + what + "unknown error");
    }
}

// Matches by pointer, not just by name, and throws when the window is not in this table, so
// callers that are unsure must ask Holds first. The name's list stays in the map even when it
// becomes empty, so the map's size says nothing about how many windows there are.
void RemoveFrom(std::map<std::string, UIManager::WindowList>& table, UIWindowBase* ui) {
    if (!ui) throw std::runtime_error("Remove ui is null ->");
    auto byName = table.find(ui->name());
    if (byName == table.end()) throw std::runtime_error("Remove ui is null ->" + ui->name());
    auto& list = byName->second;
    auto it = std::find_if(list.begin(), list.end(), [ui](auto& r) { return r.get() == ui; });
    if (it == list.end()) throw std::runtime_error("remove ui is not find " + ui->name());
    list.erase(it);
    // Dead entries (windows destroyed behind the manager's back) go with it.
    std::erase_if(list, [](auto& r) { return !r; });
}

bool Holds(const std::map<std::string, UIManager::WindowList>& table, UIWindowBase* ui) {
    if (!ui) return false;
    auto byName = table.find(ui->name());
    if (byName == table.end()) return false;
    return std::any_of(byName->second.begin(), byName->second.end(), [ui](auto& r) { return r.get() == ui; });
}

}  // namespace

void UIManager::SetWindowBuilder(WindowBuilder builder) { s_builder = std::move(builder); }
void UIManager::SetWindowDisposer(WindowDisposer disposer) { s_disposer = std::move(disposer); }

void UIManager::Init() {
    // The flag alone is not enough: if the root was destroyed, the reference is null and
    // everything must be looked up again.
    if (hasInit && m_UIManager_Go) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) throw std::runtime_error("UIManager Init without a scene");
    GameObject* root = scene->Find(UIManager_Name);
    if (!root) {
        root = scene->CreateObject(UIManager_Name);
        root->AddComponent<UIManager>();
    }
    // The scene's root normally carries both; a bare root gets empty ones.
    UILayerManager* layers = root->GetComponent<UILayerManager>();
    if (!layers) layers = root->AddComponent<UILayerManager>();
    UIStackManager* stacks = root->GetComponent<UIStackManager>();
    if (!stacks) stacks = root->AddComponent<UIStackManager>();
    m_UIManager_Go = root;
    m_UILayerManager = layers;
    m_UIStackManager = stacks;
    // The size comes from the root's first child, the same object Find searches from, with the
    // root itself as fallback.
    canvasSize = root->childCount() > 0 ? root->child(0)->rect().Size() : root->rect().Size();
    hasInit = true;
    // The UI root lives as long as the one scene does; there are no scene loads to survive.
}

// Forgets the references without destroying any object; the next getter call initialises again.
void UIManager::Reset() {
    m_UIManager_Go = nullptr;
    m_UILayerManager = nullptr;
    m_UIStackManager = nullptr;
    showUIs.clear();
    hideUIs.clear();
    hasInit = false;
    canvasSize = {};
}

GameObject* UIManager::GetUIManagerGo() {
    if (!m_UIManager_Go) Init();
    return m_UIManager_Go.get();
}

UILayerManager* UIManager::GetUILayerManager() {
    if (!m_UILayerManager) Init();
    return m_UILayerManager.get();
}

UIStackManager* UIManager::GetUIStackManager() {
    if (!m_UIStackManager) Init();
    return m_UIStackManager.get();
}

UIWindowBase* UIManager::CreateUIWindow(const std::string& UIName) {
    // Always a new object, active and without a parent; a missing template throws from the pool manager.
    GameObject* go = s_builder ? s_builder(UIName) : PoolManager::CreateSceneObject(UIName, nullptr, true);
    if (!go) throw std::runtime_error("PoolManager 加载失败：" + UIName);
    auto* ui = go->GetComponent<UIWindowBase>();
    if (!ui) {
        // The object is released by the route it came from: a builder's object through the scene,
        // a pooled one through the pool manager.
        if (s_builder)
            engine::Scene::Destroy(go);
        else
            PoolManager::Destory(go);
        throw std::runtime_error(UIName + " template has no UIWindowBase component");
    }
    // Set before the dispatch so that OnInit listeners and the hook can already read it.
    ui->UIName = UIName;
    UISystemManager::Dispatch(ui, UIEvent::OnInit);
    ui->windowStatus = Status::Create;
    Guard(ui, "OnInit Exception: ", [ui] { ui->OnInit(); });
    // A new window starts in the hidden table, keyed by its object name. OpenUIWindow can
    // therefore remove it from there whether it was new or reused, and calling this method alone
    // prepares a window without showing it. Later lookups use the template name, so the object's
    // name must equal UIName.
    AddHideUI(ui);
    GetUILayerManager()->SetLayer(ui);
    return ui;
}

UIWindowBase* UIManager::OpenUIWindow(const std::string& UIName, const UICallBack& callBack,
                                      const UIArgs& objs) {
    UIWindowBase* ui = GetUI(UIName);
    // Only a window marked oneOfAKind is reopened in place. For others, a hidden copy or a new one
    // is opened beside those already up, so one name can have several open windows.
    if (ui && ui->oneOfAKind) {
        // Already up: it becomes the newest of its name and of its layer's stack, then opens again below.
        RemoveUI(ui);
        GetUIStackManager()->OnUIClose(ui);
    } else {
        ui = GetHideUI(UIName);
        if (!ui) ui = CreateUIWindow(UIName);
        RemoveHideUI(ui);
    }
    // The tables and the stack are updated before any event or hook runs, so code in OnOpen that
    // calls GetUI already finds this window.
    AddUI(ui);
    GetUIStackManager()->OnUIOpen(ui);
    // Placing it again brings a reopened window to the top of its layer.
    GetUILayerManager()->SetLayer(ui);
    ui->windowStatus = Status::OpenAnim;
    UISystemManager::Dispatch(ui, UIEvent::OnOpen, objs);
    Guard(ui, "OnOpen Exception: ", [ui] { ui->OnOpen(); });
    // Sent before the enter animation starts, so OnOpened does not mean the animation has ended.
    UISystemManager::Dispatch(ui, UIEvent::OnOpened, objs);
    ui->EnterAnim(ui, callBack, objs);
    return ui;
}

void UIManager::CloseUIWindow(const std::string& uiName, bool isPlayAnim, const UICallBack& callBack,
                              const UIArgs& objs) {
    UIWindowBase* ui = GetUI(uiName);
    if (!ui) {
        Log::Error("UIManager is not find -> " + uiName);
        return;
    }
    CloseUIWindow(ui, isPlayAnim, callBack, objs);
}

void UIManager::CloseUIWindow(UIWindowBase* ui, bool isPlayAnim, const UICallBack& callBack,
                              const UIArgs& objs) {
    // Throws if the window is not in the shown table, for example on a second close. During an
    // exit animation the window is in neither table, so opening the same name then uses another
    // hidden window or creates a new one.
    RemoveUI(ui);
    if (!isPlayAnim) {
        CloseComplete(ui, objs);
        return;
    }
    // Captures the callback by value because the animation may finish after this call has
    // returned. The guard makes sure CloseComplete still runs when the callback throws; otherwise
    // the window would never reach the hidden table.
    UICallBack chain = [callBack](UIWindowBase* w, const UIArgs& o) {
        if (callBack) Guard(w, " close callback: ", [&] { callBack(w, o); });
        CloseComplete(w, o);
    };
    ui->windowStatus = Status::CloseAnim;
    ui->ExitAnim(ui, chain, objs);
}

void UIManager::CloseComplete(UIWindowBase* ui, const UIArgs& objs) {
    ui->windowStatus = Status::Close;
    UISystemManager::Dispatch(ui, UIEvent::OnClose, objs);
    Guard(ui, "OnClose Exception: ", [ui] { ui->OnClose(); });
    // The order matters to listeners: during OnClose the window is still on its layer's stack and
    // in neither table, while by OnClosed it is off the stack, hidden and ready to be reopened.
    GetUIStackManager()->OnUIClose(ui);
    AddHideUI(ui);
    UISystemManager::Dispatch(ui, UIEvent::OnClosed, objs);
}

// Destroys an open window directly, without exit animation, OnClose events or a stay in the hidden
// table. The window must be in the shown table, or RemoveUI throws before anything is destroyed.
void UIManager::CloseUIWindowByDestory(UIWindowBase* ui) {
    RemoveUI(ui);
    GetUIStackManager()->OnUIClose(ui);
    if (s_disposer)
        s_disposer(ui->gameObject(), false);
    else
        PoolManager::Destory(ui->gameObject());
}

void UIManager::ShowUI(const std::string& uiName) {
    if (UIWindowBase* ui = GetUI(uiName))
        ShowUI(ui);
    else
        Log::Error("UIManager is not find -> " + uiName);
}

void UIManager::ShowUI(UIWindowBase* ui) {
    if (!ui) return;
    ui->windowStatus = Status::Open;
    UISystemManager::Dispatch(ui, UIEvent::OnShow);
    // Both calls share one guard, so OnShow is skipped when Show throws.
    Guard(ui, "OnShow Exception: ", [ui] {
        ui->Show();
        ui->OnShow();
    });
}

void UIManager::HideUI(const std::string& uiName) {
    if (UIWindowBase* ui = GetUI(uiName))
        HideUI(ui);
    else
        Log::Error("UIManager is not find -> " + uiName);
}

void UIManager::HideUI(UIWindowBase* ui) {
    if (!ui) return;
    // The window keeps its entry in showUIs and its place on the stack, so GetUI still finds it
    // and ShowUICount still counts its name.
    ui->windowStatus = Status::Hide;
    UISystemManager::Dispatch(ui, UIEvent::OnHide);
    Guard(ui, "OnHide Exception: ", [ui] {
        ui->Hide();
        ui->OnHide();
    });
}

void UIManager::HideOtherUI(const std::string& uiName) {
    for (auto& r : AllOf(showUIs))
        if (r && r->UIName != uiName) HideUI(r.get());
}

void UIManager::ShowOtherUI(const std::string& uiName) {
    // Covers windows that are already visible too; they get another OnShow.
    for (auto& r : AllOf(showUIs))
        if (r && r->UIName != uiName) ShowUI(r.get());
}

void UIManager::CloseAllUI(bool isPlayAnim) {
    // Closing one window may run code that closes or destroys another one in the snapshot. The
    // second check skips those, since CloseUIWindow would throw for a window no longer in the
    // table.
    for (auto& r : AllOf(showUIs))
        if (r && IsExitShowUI(r.get())) CloseUIWindow(r.get(), isPlayAnim);
}

void UIManager::CloseLastUI(UIType type) { GetUIStackManager()->CloseLastUI(type); }

void UIManager::CloseAllUIWindowExcept(const std::string& keep1, const std::string& keep2, bool isRecycle) {
    // Just the newest window of each name is kept. With A1, A2 and B1 open and keep1 "A", A2
    // survives while A1 and B1 are disposed of. A name with nothing open gives null and keeps
    // nothing.
    engine::Ref<UIWindowBase> first = GetUI(keep1);
    engine::Ref<UIWindowBase> second = GetUI(keep2);
    // If both names are the same, a second RemoveUI on that window would throw.
    if (second == first) second = nullptr;
    // Taking the kept windows out first leaves them out of the snapshot below.
    if (first) RemoveUI(first.get());
    if (second) RemoveUI(second.get());
    for (auto& r : AllOf(showUIs)) {
        if (!r) continue;
        UIWindowBase* ui = r.get();
        UISystemManager::Dispatch(ui, UIEvent::OnDestroy);
        // A window that fails to clean up is logged and still disposed of, and the loop goes on to
        // the next one.
        try {
            ui->Dispose();
        } catch (const std::exception& e) {
            Log::Error(std::string("uiManager destory error ") + e.what());
        }
        DisposeObject(ui, isRecycle);
    }
    showUIs.clear();
    // Back into the table as they were (a window hidden with HideUI stays hidden).
    if (first) showUIs[first->name()].push_back(first);
    if (second) showUIs[second->name()].push_back(second);
}

UIWindowBase* UIManager::GetUI(const std::string& uiName) {
    auto it = showUIs.find(uiName);
    return it == showUIs.end() ? nullptr : Newest(it->second);
}

UIWindowBase* UIManager::GetHideUI(const std::string& UIName) {
    auto it = hideUIs.find(UIName);
    return it == hideUIs.end() ? nullptr : Newest(it->second);
}

// Counts names, not windows: two "Tip" windows and one "Bag" give 2. Names whose list is empty or
// holds only destroyed windows are left out.
int UIManager::ShowUICount() {
    int count = 0;
    for (auto& [name, list] : showUIs)
        if (Newest(list)) ++count;
    return count;
}

void UIManager::AddUI(UIWindowBase* ui) {
    if (!ui) return;
    // Appending makes this the window GetUI returns for its name, even if others of that name are
    // open.
    showUIs[ui->name()].emplace_back(ui);
    ui->Show();
}

void UIManager::RemoveUI(UIWindowBase* ui) { RemoveFrom(showUIs, ui); }

bool UIManager::IsExitShowUI(UIWindowBase* ui) { return Holds(showUIs, ui); }

void UIManager::AddHideUI(UIWindowBase* ui) {
    if (!ui) return;
    hideUIs[ui->name()].emplace_back(ui);
    ui->Hide();
}

void UIManager::RemoveHideUI(UIWindowBase* ui) { RemoveFrom(hideUIs, ui); }

bool UIManager::IsExitHindeUI(UIWindowBase* ui) { return Holds(hideUIs, ui); }

void UIManager::DisposeObject(UIWindowBase* ui, bool isRecycle) {
    // A window removed for good must not stay on its layer's stack: closing "the newest window" of the
    // layer would then reach a destroyed window.
    if (UIStackManager* stacks = GetUIStackManager()) stacks->OnUIClose(ui);
    GameObject* go = ui->gameObject();
    if (s_disposer)
        s_disposer(go, isRecycle);
    else if (isRecycle)
        PoolManager::DestoryByRecycle(go, true);
    else
        PoolManager::Destory(go);
}

void UIManager::DestotyUI(UIWindowBase* ui, bool isRecycle) {
    if (!ui) return;
    // Checking first avoids the throw in RemoveFrom. A window in neither table, such as one
    // playing its exit animation, is still announced and disposed of.
    if (IsExitShowUI(ui))
        RemoveUI(ui);
    else if (IsExitHindeUI(ui))
        RemoveHideUI(ui);
    UISystemManager::Dispatch(ui, UIEvent::OnDestroy);
    DisposeObject(ui, isRecycle);
}

void UIManager::DestoryAllAcitiveUI(bool isRecycle) {
    for (auto& r : AllOf(showUIs)) {
        if (!r) continue;
        UISystemManager::Dispatch(r.get(), UIEvent::OnDestroy);
        DisposeObject(r.get(), isRecycle);
    }
    // DisposeObject does not edit the table, so without this the entries of disposed windows would
    // stay behind.
    showUIs.clear();
}

void UIManager::DestoryAllHideUI(bool isRecycle) {
    for (auto& r : AllOf(hideUIs)) {
        if (!r) continue;
        UISystemManager::Dispatch(r.get(), UIEvent::OnDestroy);
        DisposeObject(r.get(), isRecycle);
    }
    // With no hidden windows left to reuse, the next open of any of these names creates a new one.
    hideUIs.clear();
}

void UIManager::DestoryAllUI(bool isRecycle) {
    DestoryAllAcitiveUI(isRecycle);
    DestoryAllHideUI(isRecycle);
}

GameObject* UIManager::Find(const std::string& path) {
    GameObject* root = GetUIManagerGo();
    if (!root || root->childCount() == 0) return nullptr;
    return root->child(0)->FindChild(path);
}

// The empty key selects the first camera set; with no set at all the lookup throws.
GameObject* UIManager::GetCamera() { return GetUILayerManager()->GetUICameraDataByKey("").m_camera.get(); }

}  // namespace game
