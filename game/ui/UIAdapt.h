// Moves or grows an anchored element by the screen's cutout (top) or virtual home-button bar (bottom).
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"

namespace game {

enum class UIAdaptType { TopPos = 0, TopSize = 1, ButtomPos = 2, ButtomSize = 3 };

class UIAdapt : public engine::Behaviour {
public:
    UIAdaptType adaptType = UIAdaptType::TopPos;

    static inline bool hasInit = false;
    static inline engine::Vec2 topOffset{};
    static inline engine::Vec2 buttomOffset{};

    // Cutout height and home-button height (canvas units), asked once for the whole run. Unset: the host's
    // safe area, the same the game scene reports (GetCutoutHeight, GetVirtualHomeButtonHeight).
    using InsetSource = std::function<float()>;
    static inline InsetSource cutoutHeight;
    static inline InsetSource virtualHomeButtonHeight;

    void OnAdapt();
    // Forget the offsets (tests; a new scene with other insets).
    static void ResetOffsets() {
        hasInit = false;
        topOffset = buttomOffset = {};
    }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override { OnAdapt(); }
};

}  // namespace game
