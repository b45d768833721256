// Draws textured and filled quads given in an object's own space onto the device, through the viewport and
// clip.
#pragma once
#include <cstddef>
#include <cstdint>
#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Viewport.h"

struct SDL_Texture;

namespace engine {

class RenderDevice;
class Texture;

class Painter {
public:
    // A hashing painter draws nothing: it only folds every call into hash(), so a frame can be compared
    // with the last one before paying for it.
    Painter(RenderDevice& device, const Viewport& viewport, bool hashOnly = false);

    RenderDevice& device() const { return device_; }
    const Viewport& viewport() const { return viewport_; }

    // Restricts drawing to a canvas-space rectangle (nullopt = the whole canvas area).
    void SetClip(const std::optional<Rect>& canvasRect);

    // Draws the pixel region (x, y, w, h; y down) of the texture over `local` placed by `world`.
    // Axis-aligned, rotated and mirrored placements all use plain copies (no geometry).
    void DrawQuad(Texture& texture, const Rect& srcPixels, const Rect& local, const Affine2D& world,
                  Color color);
    void DrawQuad(SDL_Texture* texture, const Rect& srcPixels, const Rect& local, const Affine2D& world,
                  Color color);
    void FillQuad(const Rect& local, const Affine2D& world, Color color);

    struct Vertex {
        Vec2 local;  // in the object's own space
        Vec2 uv;     // normalised texture coordinates
    };
    // Triangles (three vertices each); for shapes copies cannot draw (radial fills). ~8x the cost of a copy.
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& triangles, const Affine2D& world,
                       Color color);

    // Count of draw calls issued (bench and tests).
    int drawCalls() const { return drawCalls_; }
    bool hashOnly() const { return hashOnly_; }
    uint64_t hash() const { return hash_; }

    // One copy or fill as it went to SDL, so a bench can replay a frame with plain SDL calls.
    struct Issued {
        SDL_Texture* texture = nullptr;  // null: a filled rectangle
        SDL_Rect src{};
        SDL_FRect dst{};
        float angle = 0;
        bool flip = false;
        bool rotated = false;  // went through SDL_RenderCopyExF
        Color color;
        SDL_Rect clip{};  // the clip rect in force (always set: the whole output when nothing clips)
    };
    // When set, every copy and axis-aligned fill is also appended here (bench only), as asked for: a copy
    // drawn from a ready image (CopyCache) is listed as the copy it stands for, unless `recordAsDrawn`, which
    // lists what went to SDL (the ready image, whole and white).
    static inline std::vector<Issued>* record = nullptr;
    static inline bool recordAsDrawn = false;

private:
    // `version` of the texture's pixels lets the software renderer's ready copies be used (0: never).
    void Copy(SDL_Texture* texture, uint64_t version, const Rect& srcPixels, const Rect& local,
              const Affine2D& world, Color color);
    void Mix(const void* data, size_t bytes);
    template <class T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }
    RenderDevice& device_;
    Viewport viewport_;
    Affine2D toScreen_;
    SDL_Rect clip_{};
    class CopyCache* copies_ = nullptr;
    int drawCalls_ = 0;
    bool hashOnly_ = false;
    uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace engine
