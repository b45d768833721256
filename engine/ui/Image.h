// A sprite (or a plain tinted rectangle) on a canvas: simple, nine-sliced or filled.
//
// Template fields (besides Graphic's): "sprite" (name in the atlas), "atlas" (default "Image"),
// "imageType" ("Simple" | "Sliced" | "Filled" | "Tiled": the sprite repeats at its size, borders kept), "fillMethod" ("Horizontal" | "Vertical" | "Radial360"),
// "fillOrigin" (Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right,
// 2 top, 3 left), "fillAmount" (0-1), "fillClockwise" (bool, default true), "fillCenter" (sliced, default
// true), "preserveAspect" (bool), "nativeSize" (bool: size the rect to the sprite once it is set).
// One sprite pixel is one canvas unit.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled, Tiled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void Prefetch() override;
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // Looks the name up in the atlas "Image"; an unknown name clears the sprite.
    void SetSpriteByName(const std::string& name);

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = v < 0 ? 0 : v > 1 ? 1 : v; }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void Draw(Painter& painter, float groupAlpha) override;
    void Read(const Json& fields, TemplateContext& ctx) override;

private:
    void DrawSliced(Painter& p, const Rect& r, Color c);
    void DrawFilled(Painter& p, const Rect& r, Color c);
    void DrawTiled(Painter& p, const Rect& r, Color c);
    void DrawRadial(Painter& p, const Rect& r, Color c);
    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
