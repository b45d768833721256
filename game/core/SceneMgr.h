// The scene loader: the game never changes scene, so it mostly remembers the current scene's name.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SceneMgr : public engine::Behaviour {
public:
    static constexpr const char* kLoadingSceneName = "LoadingScene";
    static SceneMgr* Inst() { return s_inst.get(); }
    static inline std::string s_strLoadedSceneName;

    // Attaches the loader to `root` once (later calls do nothing).
    static void Init(engine::GameObject* root);
    // Loader used by LoadScene; this game has one scene, so by default a load completes on the next frame.
    using Loader = std::function<void(const std::string& name)>;
    static void SetLoader(Loader loader) { s_loader = std::move(loader); }

    std::string m_strCurSceneName;
    std::string m_strPreSceneName;
    std::string m_strNextSceneName;
    bool m_bLoading = false;
    bool m_bDestroyAuto = true;
    std::function<void()> m_onSceneLoaded;

    void LoadScene(const std::string& name, std::function<void()> onLoaded = {});
    void LoadPreScene();

protected:
    void OnDestroy() override;

private:
    engine::Routine Loading(std::string name);
    static inline engine::Ref<SceneMgr> s_inst;
    static inline Loader s_loader;
};

}  // namespace game
