// The window manager: builds windows by name, keeps them shown or hidden for reuse, runs their life steps.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "game/core/TypeName.h"
#include "game/ui/UICallBack.h"
#include "game/ui/UIType.h"
#include "game/ui/UIWindowBase.h"

namespace game {

// Opens, closes, hides and destroys windows by name, pointer or type, through static members over
// one shared set of tables. The typed forms turn T into a name with TypeNameOf and call the string
// forms, so they reach only windows stored under that name. An open window can be hidden and shown
// without being closed; a closed one waits in the hidden table for the next opening. The pointer
// forms of close and remove need a window that is in the matching table, and throw otherwise.
class UILayerManager;
class UIStackManager;

// The static calls may come before Init, since the getters run it when needed, but a current scene
// must exist by then.
class UIManager : public engine::Behaviour {
public:
    using WindowList = std::vector<engine::Ref<UIWindowBase>>;

    // Init searches the scene for this name and builds a bare root when nothing carries it.
    static constexpr const char* UIManager_Name = "UIManager";
    // These three references become empty when their object is destroyed. Use the getters, which
    // call Init in that case.
    static engine::Ref<engine::GameObject> m_UIManager_Go;
    static engine::Ref<UILayerManager> m_UILayerManager;
    static engine::Ref<UIStackManager> m_UIStackManager;
    // Window name -> windows of that name, in opening order.
    static std::map<std::string, WindowList> showUIs;
    // Closed windows waiting for reuse, and created ones not opened yet. A window hidden with
    // HideUI is in showUIs instead.
    static std::map<std::string, WindowList> hideUIs;
    static bool hasInit;
    static engine::Vec2 canvasSize;

    // Where window objects come from and go to: the pool manager unless set (tests build windows in code).
    using WindowBuilder = std::function<engine::GameObject*(const std::string& name)>;
    using WindowDisposer = std::function<void(engine::GameObject* go, bool isRecycle)>;
    // Set the disposer along with the builder: without one, built windows are handed to the pool
    // manager when destroyed.
    static void SetWindowBuilder(WindowBuilder builder);
    static void SetWindowDisposer(WindowDisposer disposer);

    static void Init();
    // Forgets every table and the root (a new scene, or tests). Listeners are kept.
    static void Reset();
    static engine::GameObject* GetUIManagerGo();
    static UILayerManager* GetUILayerManager();
    static UIStackManager* GetUIStackManager();

    // Returns once the enter animation has been started, which may be before it ends. A missing
    // template throws.
    static UIWindowBase* OpenUIWindow(const std::string& UIName, const UICallBack& callBack = {},
                                      const UIArgs& objs = {});
    // An unknown name is only logged here, while the pointer form throws for a window that is not
    // shown.
    static void CloseUIWindow(const std::string& uiName, bool isPlayAnim = true,
                              const UICallBack& callBack = {}, const UIArgs& objs = {});
    static void CloseUIWindow(UIWindowBase* ui, bool isPlayAnim = true, const UICallBack& callBack = {},
                              const UIArgs& objs = {});
    static void CloseUIWindowByDestory(UIWindowBase* ui);
    // The result is hidden and stored for reuse, so this can prepare a window ahead of its first
    // opening.
    static UIWindowBase* CreateUIWindow(const std::string& UIName);

    static void ShowUI(const std::string& uiName);
    static void ShowUI(UIWindowBase* ui);
    static void HideUI(const std::string& uiName);
    static void HideUI(UIWindowBase* ui);
    static void HideOtherUI(const std::string& uiName);
    static void ShowOtherUI(const std::string& uiName);
    static void CloseAllUI(bool isPlayAnim = true);
    // Throws for the GameUI and Upper layers, which have no stack.
    static void CloseLastUI(UIType type);
    static void CloseAllUIWindowExcept(const std::string& keep1, const std::string& keep2,
                                       bool isRecycle = true);

    static UIWindowBase* GetUI(const std::string& uiName);
    static UIWindowBase* GetHideUI(const std::string& UIName);
    // How many window names have at least one shown window.
    static int ShowUICount();

    // The add and remove calls are bare table steps: they do not touch the layer stacks, the
    // status or the listeners.
    static void AddUI(UIWindowBase* ui);
    static void RemoveUI(UIWindowBase* ui);
    static bool IsExitShowUI(UIWindowBase* ui);
    static void AddHideUI(UIWindowBase* ui);
    static void RemoveHideUI(UIWindowBase* ui);
    static bool IsExitHindeUI(UIWindowBase* ui);

    static void DestotyUI(UIWindowBase* ui, bool isRecycle = true);
    static void DestoryAllUI(bool isRecycle = true);
    static void DestoryAllAcitiveUI(bool isRecycle = true);
    static void DestoryAllHideUI(bool isRecycle = true);

    // The object at `path` under the first child of the UI root.
    static engine::GameObject* Find(const std::string& path);
    static engine::GameObject* GetCamera();

    template <class T>
    static std::string NameOf() {
        return TypeNameOf<T>();
    }
    // The cast gives nullptr when the window is not a T, yet the window has been opened all the
    // same.
    template <class T>
    static T* OpenUIWindow() {
        return dynamic_cast<T*>(OpenUIWindow(NameOf<T>()));
    }
    template <class T>
    static void CloseUIWindow(bool isPlayAnim = true, const UICallBack& callBack = {},
                              const UIArgs& objs = {}) {
        CloseUIWindow(NameOf<T>(), isPlayAnim, callBack, objs);
    }
    template <class T>
    static T* CreateUIWindow() {
        return dynamic_cast<T*>(CreateUIWindow(NameOf<T>()));
    }
    template <class T>
    static T* GetUI() {
        return dynamic_cast<T*>(GetUI(NameOf<T>()));
    }
    template <class T>
    static T* GetHideUI() {
        return dynamic_cast<T*>(GetHideUI(NameOf<T>()));
    }
    // Looks at the newest window of the name and is true only in status Open. It is false during
    // the enter animation (OpenAnim), after HideUI (Hide) and once closing has begun.
    template <class T>
    static bool UIIsOpen() {
        T* ui = GetUI<T>();
        return ui && ui->windowStatus == UIWindowBase::WindowStatus::Open;
    }
    template <class T1, class T2>
    static void CloseAllUIWindowExcept(bool isRecycle = true) {
        CloseAllUIWindowExcept(NameOf<T1>(), NameOf<T2>(), isRecycle);
    }

private:
    // The second half of a close; the window must already be out of showUIs.
    static void CloseComplete(UIWindowBase* ui, const UIArgs& objs);
    // Takes the window off its stack and gives the object away; removing it from the tables is
    // left to the caller.
    static void DisposeObject(UIWindowBase* ui, bool isRecycle);
    static WindowBuilder s_builder;
    static WindowDisposer s_disposer;
};

}  // namespace game
