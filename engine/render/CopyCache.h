// Copies SDL's software renderer would scale or tint again every frame, kept ready at their screen size and
// colour: an unscaled copy without colour or alpha modulation takes its fast blitter, three to six times
// cheaper than the per-pixel scaling and modulating one.
#pragma once
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/render/RotateBilinear.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class CopyCache {
public:
    // `budgetScreens`: how many output-sized images the ready copies may take together.
    explicit CopyCache(SDL_Renderer* renderer, int budgetScreens = 6);
    ~CopyCache();
    CopyCache(const CopyCache&) = delete;
    CopyCache& operator=(const CopyCache&) = delete;

    // Once per drawn frame: ages the copies, lets go of those no frame asked for lately.
    void BeginFrame(int outputWidth, int outputHeight);

    // The ready image for copying `src` of `source` (whose pixels are at `version`) to a w x h rectangle in
    // `color`: copy it whole, unscaled, white and opaque. nullptr: copy as usual. A copy is made ready the
    // second time it is asked for, so one-off sizes (tweens, a single screenshot) cost nothing extra.
    SDL_Texture* Find(SDL_Texture* source, uint64_t version, const SDL_Rect& src, int w, int h, Color color);

    // A turned copy: the software renderer scales, then turns with its slow smooth rotation, every frame.
    // Here the scaled image is kept as plain pixels (made the second time it is asked for, as above) and
    // turned by RotateBilinear into the top-left `box` of a scratch texture, about (centreX, centreY) of the
    // box. Returns that texture, or nullptr: copy as usual.
    SDL_Texture* Turned(SDL_Texture* source, uint64_t version, const SDL_Rect& src, int w, int h,
                        double degrees, bool mirror, RotatedSize box, double centreX, double centreY);
    // Turned copies smaller than this (pixels) are left to SDL.
    static constexpr int kMinTurnedArea = 96 * 96;

    // Copies smaller than this on screen (pixels) are left alone: too cheap to be worth an image.
    static constexpr int kMinArea = 1024;
    // Ready copies no frame used for this many frames go.
    static constexpr uint64_t kKeepFrames = 120;

    size_t residentBytes() const { return bytes_; }
    int readyCount() const;

private:
    struct Key {
        uint64_t version;
        SDL_Rect src;
        int w, h;
        uint32_t rgba;
        bool pixels;  // kept as plain pixels (for turning), not as a texture
        bool operator==(const Key& o) const {
            return version == o.version && SDL_RectEquals(&src, &o.src) && w == o.w && h == o.h &&
                   rgba == o.rgba && pixels == o.pixels;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* ready = nullptr;
        SDL_Surface* pixels = nullptr;
        uint64_t lastFrame = 0;
        bool failed = false;
    };
    // The entry for a key, after the budget and second-sight rules; null when it is not (yet) worth making.
    Entry* Admit(const Key& key, size_t need);
    SDL_Texture* Build(SDL_Texture* source, const SDL_Rect& src, int w, int h, Color color);
    SDL_Surface* ReadBack(SDL_Texture* ready, int w, int h);
    // A ready image for a part of one colour (after its tint), made without per-pixel alpha; else nullptr.
    SDL_Texture* BuildIfPlain(SDL_Texture* source, const SDL_Rect& src, int w, int h, Color color);
    // Parts this small drawn this large are looked at for being one colour.
    static constexpr int kMaxPlainSource = 64 * 64;
    static constexpr int kMinPlainArea = 128 * 128;
    void Drop(Entry& e);
    // Lets go of ready copies last used before `frame`; true if the cache is now under budget.
    bool Evict(uint64_t olderThan);

    SDL_Renderer* renderer_;
    int budgetScreens_;
    size_t budgetBytes_ = 0;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    SDL_Texture* scratch_ = nullptr;  // streaming, for turned copies
    int scratchW_ = 0, scratchH_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
