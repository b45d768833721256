// Renders every sprite of a catalog, applies hand-made overrides, packs pages and writes Image.json.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "Packer.h"
#include "SpriteCatalog.h"

struct RenderedSprite {
    const SpriteDef* def = nullptr;
    cairo_surface_t* surface = nullptr;  // owned; w x h ARGB32
    bool handMade = false;
    Placement at;
};

class AtlasBuilder {
public:
    // Pages are 1024 square; a group holding a piece wider than that gets 2048 pages.
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPageSize = 2048;
    static constexpr int kPadding = 2;  // transparent gap around each sprite (edge pixels are extruded 1 px)

    explicit AtlasBuilder(SpriteCatalog& catalog) : catalog_(catalog) {}
    ~AtlasBuilder();
    AtlasBuilder(const AtlasBuilder&) = delete;
    AtlasBuilder& operator=(const AtlasBuilder&) = delete;

    // content/art/<name>.png replaces the recipe of <name> (or adds a sprite); <name>.json beside it may set
    // "pivot" and "border". Errors (unreadable PNG, bad JSON) are returned.
    bool ApplyOverrides(const std::string& artDir, std::string& error);
    void Render(int threads);
    bool Pack(std::string& error);
    // Writes Image.json and Image_<k>.png into outDir; removes stale pages from an earlier build.
    bool Write(const std::string& outDir, int threads, std::string& error);

    const std::vector<RenderedSprite>& Sprites() const { return sprites_; }
    int Pages() const { return pages_; }
    long PagePixels() const {
        long n = 0;
        for (const auto& [w, h] : pageSize_) n += static_cast<long>(w) * h;
        return n;
    }
    int HandMadeCount() const;

private:
    SpriteCatalog& catalog_;
    std::vector<RenderedSprite> sprites_;
    std::vector<std::string> handMade_;  // names whose draw was replaced by a PNG
    std::vector<cairo_surface_t*> overrideImages_;
    int pages_ = 0;
    std::vector<std::pair<int, int>> pageSize_;
    std::vector<std::string> pageGroup_;  // the group each page holds
};
