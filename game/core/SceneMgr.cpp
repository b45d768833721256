// Scene-name bookkeeping around a (never used) asynchronous scene load.
#include "game/core/SceneMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineWaits.h"

namespace game {

// Tracks the current scene's name and plays a load as a passage through the loading scene's name.
// LoadScene stores the target and the callback and starts Loading, which calls the loader if one
// is set, waits a frame, makes the target current and runs the callback; m_bLoading is true in
// between.
void SceneMgr::Init(engine::GameObject* root) {
    if (s_inst || !root) return;
    SceneMgr* mgr = root->AddComponent<SceneMgr>();
    s_inst.Reset(mgr);
    mgr->m_strCurSceneName = "GameScene";
    s_strLoadedSceneName = mgr->m_strCurSceneName;
}

void SceneMgr::OnDestroy() {
    if (s_inst.get() == this) s_inst.Reset();
}

void SceneMgr::LoadScene(const std::string& name, std::function<void()> onLoaded) {
    // Nothing is loaded in these cases, but the callback still runs, before LoadScene returns.
    if (m_bLoading || name == m_strCurSceneName) {
        if (onLoaded) onLoaded();
        return;
    }
    m_onSceneLoaded = std::move(onLoaded);
    m_bLoading = true;
    m_strNextSceneName = name;
    m_strPreSceneName = m_strCurSceneName;
    m_bDestroyAuto = true;
    m_strCurSceneName = kLoadingSceneName;
    s_strLoadedSceneName = m_strCurSceneName;
    StartRoutine(Loading(name));
}

// The name is taken by value because the routine outlives the caller's string.
engine::Routine SceneMgr::Loading(std::string name) {
    if (s_loader) s_loader(name);
    co_await engine::NextFrame();
    m_bLoading = false;
    m_strCurSceneName = m_strNextSceneName;
    s_strLoadedSceneName = m_strCurSceneName;
    m_strNextSceneName.clear();
    // Moved out and cleared before the call, with m_bLoading already false, so the callback can
    // start another load without losing that load's own callback.
    auto done = std::move(m_onSceneLoaded);
    m_onSceneLoaded = nullptr;
    if (done) done();
}

void SceneMgr::LoadPreScene() {
    if (!m_strPreSceneName.empty()) LoadScene(m_strPreSceneName);
}

}  // namespace game
