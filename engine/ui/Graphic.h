// Base of everything drawn on a canvas (Image, Text): colour, raycast target flag, draw and hit test.
//
// Template fields: "color" ("#rrggbb[aa]" or [r,g,b,a]), "raycastTarget" (bool, default true), "opaque" (bool,
// default false), "raycastPriority" (int, default 0).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vec.h"

namespace engine {

class Canvas;
class Painter;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Among the graphics one GraphicRaycaster hits at a point, the highest priority takes the pointer wherever
    // it is drawn; equal priorities go to the one drawn on top. Things that ask for a tap sit above 0 so a
    // room's pictures drawn over them (walls, furniture, markers) do not swallow it; another raycaster's
    // canvases (the windows over a room) still win as drawn.
    int raycastPriority = 0;
    // Multiplied into the colour by selectables (press and disabled tints) so they never fight a colour
    // tween.
    Color stateTint = Color::White();

    // The colour a frame draws with, after the state tint and the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const {
        Color c = color * stateTint;
        c.a *= groupAlpha;
        return c;
    }

    // The layout says this graphic's pixels are all opaque ("opaque": true, e.g. a screen's plain backdrop):
    // drawn whole and unfaded over the entire canvas, nothing under it is drawn (or uploaded).
    bool opaque = false;

    // Draws in canvas space; called only while a render device exists.
    virtual void Draw(Painter& painter, float groupAlpha) = 0;
    // Hidden under a full-screen backdrop this frame: start loading what Draw will need once it shows.
    virtual void Prefetch() {}
    // True when the canvas-space point is on this graphic (inside its rectangle by default).
    virtual bool HitTest(Vec2 canvasPoint) const;

    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    void Read(const Json& fields, TemplateContext& ctx) override;
};

}  // namespace engine
