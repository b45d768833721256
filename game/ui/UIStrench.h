// A side panel that the arrow button folds narrow and opens wide again.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace game {

class UIStrench : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rect;    // the panel
    bool isOn = true;                        // wide
    engine::Ref<engine::GameObject> narrow;  // the arrow, mirrored while the panel is narrow
    // The arrow's button, when the template links it (Btn_Arrow is bound to its clicks).
    engine::Ref<engine::GameObject> arrowButton;

    static constexpr engine::Vec2 kNarrowSize{136, 158};
    static constexpr engine::Vec2 kWideSize{409, 158};
    static constexpr float kDuration = 0.3f;

    void Btn_Arrow();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;
};

}  // namespace game
