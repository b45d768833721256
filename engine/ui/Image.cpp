// Image drawing: plain copies for simple, sliced and linear fills (sliced when the sprite has borders);
// triangles only for radial fills.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Draws a sprite by splitting it into textured quads, or triangles for a partial radial fill, each
// pairing a source rectangle in the texture page with a destination in the image's local space.
// Draw settles the colour, the no-sprite fallback and the aspect fit, then hands over to the
// helper for the type. The helpers use sprite_ and its texture unchecked, so Draw's guards have to
// come first. Source y runs down the page while local y runs up, which is why the helpers flip
// rows. Read sets up the same state from a template.
LK_REGISTER_COMPONENT(Image);

void Image::SetSpriteByName(const std::string& name) { sprite_ = FindSprite(name); }

void Image::Prefetch() {
    if (sprite_ && sprite_->texture) sprite_->texture->Prefetch();
}

void Image::SetNativeSize() {
    if (sprite_) rect().SetSize({static_cast<float>(sprite_->w), static_cast<float>(sprite_->h)});
}

void Image::Draw(Painter& p, float groupAlpha) {
    Color c = DrawColor(groupAlpha);
    // Stops here when the colour, the state tint or the group alpha has made the image fully
    // transparent.
    if (c.a <= 0) return;
    Rect r = rect().LocalRect();
    if (!sprite_) {
        if (type == Type::Filled) {
            // A plain filled rectangle still honours linear fills (progress bars without art).
            if (fillMethod == FillMethod::Horizontal) {
                // With width 200, fill 0.25 and origin 1, w is 50 and the quad starts at r.x +
                // 150, so the bar grows from the right edge.
                float w = r.width * fillAmount_;
                p.FillQuad({fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height},
                           rect().WorldMatrix(), c);
                return;
            }
            if (fillMethod == FillMethod::Vertical) {
                float h = r.height * fillAmount_;
                p.FillQuad({r.x, fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h},
                           rect().WorldMatrix(), c);
                return;
            }
        }
        // Every other case without a sprite covers the whole rectangle, including a radial fill,
        // whose amount plays no part here.
        p.FillQuad(r, rect().WorldMatrix(), c);
        return;
    }
    if (!sprite_->texture) return;
    // Shrinks the longer side and centres the result: a 100x50 sprite (ratio 2) in a 300x100
    // rectangle (ratio 3) is drawn 200 wide, moved 50 to the right. Sliced images are left out
    // because their middle is meant to stretch.
    if (preserveAspect && sprite_->w > 0 && sprite_->h > 0 && type != Type::Sliced) {
        float sa = static_cast<float>(sprite_->w) / sprite_->h, ra = r.width / r.height;
        if (ra > sa) {
            float w = r.height * sa;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            float h = r.width / sa;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    switch (type) {
        case Type::Simple: {
            Rect src{float(sprite_->x), float(sprite_->y), float(sprite_->w), float(sprite_->h)};
            p.DrawQuad(*sprite_->texture, src, r, rect().WorldMatrix(), c);
            break;
        }
        case Type::Sliced:
            DrawSliced(p, r, c);
            break;
        case Type::Filled:
            DrawFilled(p, r, c);
            break;
        case Type::Tiled:
            DrawTiled(p, r, c);
            break;
    }
}

void Image::DrawTiled(Painter& p, const Rect& r, Color c) {
    // Borders stay at their size along the edges; the middle of the sprite repeats at its own size.
    const Sprite& s = *sprite_;
    float l = s.border[0], b = s.border[1], rt = s.border[2], t = s.border[3];
    // Scales both borders of an axis by one factor when they don't fit: left and right borders of
    // 20 in a width of 30 give 0.75, so each is drawn 15 wide and the middle column is empty.
    float sx = (l + rt) > r.width && l + rt > 0 ? r.width / (l + rt) : 1;
    float sy = (b + t) > r.height && b + t > 0 ? r.height / (b + t) : 1;
    float dx[4] = {r.x, r.x + l * sx, r.x + r.width - rt * sx, r.x + r.width};
    float dy[4] = {r.y, r.y + b * sy, r.y + r.height - t * sy, r.y + r.height};
    float sxs[4] = {float(s.x), s.x + l, s.x + s.w - rt, float(s.x + s.w)};
    // Runs from the bottom row to the top to match dy, so the values fall: a sprite at y 10, 40
    // high, with bottom 5 and top 8 gives 50, 45, 18, 10.
    float sys[4] = {float(s.y + s.h), s.y + s.h - b, s.y + t, float(s.y)};
    Affine2D world = rect().WorldMatrix();
    // A wide strip shows only a part of itself: tiles wholly outside the canvas are not issued.
    Rect visible{-1e9f, -1e9f, 2e9f, 2e9f};
    // The canvas corners are brought into local space to compare with tiles; min and fabs keep the
    // rectangle valid under a negative scale. A rotated image keeps the huge default, so none of
    // its tiles are skipped.
    if (world.IsAxisAligned()) {
        Affine2D inv = world.Inverse();
        Vec2 a = inv.Apply({0, 0}), b = inv.Apply(p.viewport().canvasSize);
        visible = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float tileW = sxs[col + 1] - sxs[col], tileH = sys[row] - sys[row + 1];
            // Besides skipping absent borders, this keeps the loops below finite: a repeating
            // piece steps by the tile size, and a step of zero would never reach the end.
            if (tileW <= 0 || tileH <= 0) continue;
            // Edge pieces repeat only along their edge; the middle repeats both ways.
            const bool repeatX = col == 1, repeatY = row == 1;
            // A piece that doesn't repeat steps by its whole span, so it is drawn once. The 0.01
            // margin stops rounding errors from adding a sliver of a tile at the end.
            for (float y = dy[row]; y < dy[row + 1] - 0.01f; y += repeatY ? tileH : dy[row + 1] - dy[row]) {
                float h = repeatY ? std::min(tileH, dy[row + 1] - y) : dy[row + 1] - dy[row];
                for (float x = dx[col]; x < dx[col + 1] - 0.01f; x += repeatX ? tileW : dx[col + 1] - dx[col]) {
                    float w = repeatX ? std::min(tileW, dx[col + 1] - x) : dx[col + 1] - dx[col];
                    if (x + w < visible.x || x > visible.x + visible.width || y + h < visible.y ||
                        y > visible.y + visible.height)
                        continue;
                    // A cut tile takes the matching part of the source: its left (bottom) part.
                    Rect src{sxs[col], sys[row + 1], repeatX ? w : tileW, repeatY ? h : tileH};
                    // The bottom of the source piece is its largest y, so the lowest h rows start
                    // h above it: with sys[row] at 45 and a tile cut to 12, src.y is 33. For an
                    // uncut tile this equals sys[row + 1].
                    if (repeatY) src.y = sys[row] - h;
                    p.DrawQuad(*s.texture, src, Rect{x, y, w, h}, world, c);
                }
            }
        }
}

// Cuts the sprite into a 3x3 grid along its borders: corners keep their size, edges stretch along
// one axis and the middle along both. DrawFilled also calls this with a shortened rectangle.
void Image::DrawSliced(Painter& p, const Rect& r, Color c) {
    const Sprite& s = *sprite_;
    float l = s.border[0], b = s.border[1], rt = s.border[2], t = s.border[3];
    // Borders shrink together when the rectangle is smaller than they are.
    float sx = (l + rt) > r.width && l + rt > 0 ? r.width / (l + rt) : 1;
    float sy = (b + t) > r.height && b + t > 0 ? r.height / (b + t) : 1;
    float dl = l * sx, dr = rt * sx, db = b * sy, dt = t * sy;
    // Destination columns/rows (y up) and source columns/rows (y down in the page).
    float dx[4] = {r.x, r.x + dl, r.x + r.width - dr, r.x + r.width};
    float dy[4] = {r.y, r.y + db, r.y + r.height - dt, r.y + r.height};
    float sxs[4] = {float(s.x), s.x + l, s.x + s.w - rt, float(s.x + s.w)};
    float sys[4] = {float(s.y + s.h), s.y + s.h - b, s.y + t, float(s.y)};  // bottom to top
    Affine2D world = rect().WorldMatrix();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Without fillCenter only the frame is drawn, and whatever lies behind shows through
            // the middle.
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            Rect src{sxs[col], sys[row + 1], sxs[col + 1] - sxs[col], sys[row] - sys[row + 1]};
            // A border of zero gives an empty row or column, and so does a rectangle taken up
            // entirely by its borders.
            if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) continue;
            p.DrawQuad(*s.texture, src, dst, world, c);
        }
}

void Image::DrawFilled(Painter& p, const Rect& r, Color c) {
    if (fillAmount_ <= 0) return;
    const Sprite& s = *sprite_;
    Affine2D world = rect().WorldMatrix();
    // Checked before the borders, so a radial fill sweeps over the sprite as a whole and never
    // slices it.
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(p, r, c);
        return;
    }
    float f = fillAmount_;
    Rect dst = r;
    if (s.border[0] + s.border[1] + s.border[2] + s.border[3] > 0) {
        // A sprite with borders (a rounded bar) is sliced into the filled part, so its ends keep their shape
        // instead of being cut off or stretched into a wedge.
        if (fillMethod == FillMethod::Horizontal) {
            dst.width = r.width * f;
            if (fillOrigin == 1) dst.x = r.x + r.width - dst.width;
        } else {
            dst.height = r.height * f;
            if (fillOrigin == 1) dst.y = r.y + r.height - dst.height;
        }
        DrawSliced(p, dst, c);
        return;
    }
    Rect src{float(s.x), float(s.y), float(s.w), float(s.h)};
    // Source and destination are cut by the same fraction, so the art is uncovered rather than
    // squeezed. For a sprite 100 wide at 0.3 from the right, src.x is s.x + 70 and src.width is
    // 30.
    if (fillMethod == FillMethod::Horizontal) {
        dst.width = r.width * f;
        src.width = s.w * f;
        if (fillOrigin == 1) {
            dst.x = r.x + r.width - dst.width;
            src.x = s.x + s.w - src.width;
        }
    } else {
        // For a sprite 40 high at 0.25, ten rows are used: s.y + 30 onward when filling from the
        // bottom, or s.y onward when filling from the top.
        dst.height = r.height * f;
        src.height = s.h * f;
        if (fillOrigin == 1)
            dst.y = r.y + r.height - dst.height;  // from the top: the page's top rows
        else
            src.y = s.y + s.h - src.height;
    }
    p.DrawQuad(*s.texture, src, dst, world, c);
}

// Builds a triangle fan around the centre whose outer points lie on the rectangle's edge, with an
// extra point at each corner the sweep passes so the outline stays square.
void Image::DrawRadial(Painter& p, const Rect& r, Color c) {
    const Sprite& s = *sprite_;
    if (fillAmount_ >= 1) {
        p.DrawQuad(*s.texture, {float(s.x), float(s.y), float(s.w), float(s.h)}, r, rect().WorldMatrix(), c);
        return;
    }
    Texture& tex = *s.texture;
    // The texture has to be available before its width and height are read, since they turn page
    // pixels into UVs below.
    if (!tex.Get(p.device())) return;
    float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    // Work on the unit square [-1,1]^2 and map to the rect, so the sweep is even on non-square images.
    const float kPi = 3.14159265f;
    // Angles count counter-clockwise from the right with y up, so the bottom is -90 degrees and a
    // clockwise sweep is negative.
    float start = (fillOrigin == 0   ? -90.f
                   : fillOrigin == 1 ? 0.f
                   : fillOrigin == 2 ? 90.f
                                     : 180.f) *
                  kPi / 180.f;
    float sweep = fillAmount_ * 2 * kPi * (fillClockwise ? -1.f : 1.f);
    // Dividing by the larger component pushes a point on the circle out to the square: 45 degrees
    // gives (0.707, 0.707), which becomes (1, 1).
    auto onSquare = [](float a) {
        float cx = std::cos(a), cy = std::sin(a);
        float m = std::max(std::fabs(cx), std::fabs(cy));
        return Vec2{cx / m, cy / m};
    };
    // Maps the square to the rectangle and to the sprite's part of the page; 1 - q.y flips the
    // vertical axis for the texture.
    auto toVertex = [&](Vec2 q) {
        Vec2 local{r.x + (q.x + 1) * 0.5f * r.width, r.y + (q.y + 1) * 0.5f * r.height};
        Vec2 uv{(s.x + (q.x + 1) * 0.5f * s.w) / tw, (s.y + (1 - q.y) * 0.5f * s.h) / th};
        return Painter::Vertex{local, uv};
    };
    // Boundary points: the start, every square corner passed, the end.
    std::vector<float> angles{start};
    float dir = sweep < 0 ? -1.f : 1.f;
    // Corners lie at 45 degrees plus multiples of 90, and this range of k covers any start with a
    // full turn either way. From the bottom, clockwise at 0.5, the sweep runs from -90 to -270 and
    // picks up -135 and -225, which makes three triangles.
    for (int k = -8; k <= 8; ++k) {
        float corner = (45.f + 90.f * k) * kPi / 180.f;
        float d = (corner - start) * dir;
        // The small margins leave out a corner that coincides with the start or end, which would
        // only add an empty triangle.
        if (d > 1e-4f && d < std::fabs(sweep) - 1e-4f) angles.push_back(corner);
    }
    // Corners were collected in rising order, but a clockwise fan needs them falling; multiplying
    // by dir sorts them in the direction of travel. The start stays first.
    std::sort(angles.begin() + 1, angles.end(), [dir](float a, float b) { return a * dir < b * dir; });
    angles.push_back(start + sweep);
    std::vector<Painter::Vertex> tris;
    Painter::Vertex centre = toVertex({0, 0});
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        tris.push_back(centre);
        tris.push_back(toVertex(onSquare(angles[i])));
        tris.push_back(toVertex(onSquare(angles[i + 1])));
    }
    p.DrawTriangles(&tex, tris, rect().WorldMatrix(), c);
}

void Image::Read(const Json& f, TemplateContext& ctx) {
    Graphic::Read(f, ctx);
    // "type" already names the component in a template, so the image's own type is "imageType".
    if (f.contains("imageType") && f["imageType"].is_string()) {
        std::string t = f["imageType"].get<std::string>();
        // An unrecognised name falls back to Simple.
        type = t == "Sliced" ? Type::Sliced : t == "Filled" ? Type::Filled : t == "Tiled" ? Type::Tiled : Type::Simple;
    }
    if (f.contains("fillMethod")) {
        std::string m = f["fillMethod"].get<std::string>();
        fillMethod = m == "Vertical"                     ? FillMethod::Vertical
                     : m == "Radial360" || m == "Radial" ? FillMethod::Radial360
                                                         : FillMethod::Horizontal;
    }
    uijson::Get(f, "fillOrigin", fillOrigin);
    if (f.contains("fillAmount")) setFillAmount(f["fillAmount"].get<float>());
    uijson::Get(f, "fillClockwise", fillClockwise);
    uijson::Get(f, "fillCenter", fillCenter);
    uijson::Get(f, "preserveAspect", preserveAspect);
    if (f.contains("sprite") && f["sprite"].is_string()) {
        std::string atlasName = f.value("atlas", std::string("Image"));
        auto atlas = SpriteAtlas::Named(atlasName);
        // An unknown atlas leaves the sprite null, so the image draws as a plain tinted rectangle.
        sprite_ = atlas ? atlas->Find(f["sprite"].get<std::string>()) : nullptr;
    }
    // Has to follow the sprite lookup, because SetNativeSize does nothing while there is no
    // sprite.
    if (f.value("nativeSize", false)) SetNativeSize();
}

}  // namespace engine
