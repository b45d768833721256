// On a root canvas: the reference resolution the canvas is laid out in; the screen shows it scaled and letterboxed.
//
// Template fields: "referenceResolution" ([w,h], default [1080,1920]).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};

    void Read(const Json& fields, TemplateContext& ctx) override;
};

}  // namespace engine
