// One UI camera set: its key, root, camera and the parents of the six window layers.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

struct UICameraData {
    std::string m_key;
    engine::Ref<engine::GameObject> m_root;
    // The object that renders this set (our canvases draw in sorting order; it marks the set's view).
    engine::Ref<engine::GameObject> m_camera;
    engine::Ref<engine::GameObject> m_GameUILayerParent;
    engine::Ref<engine::GameObject> m_FixedLayerParent;
    engine::Ref<engine::GameObject> m_NormalLayerParent;
    engine::Ref<engine::GameObject> m_TopbarLayerParent;
    engine::Ref<engine::GameObject> m_UpperParent;
    engine::Ref<engine::GameObject> m_PopUpLayerParent;
};

}  // namespace game
