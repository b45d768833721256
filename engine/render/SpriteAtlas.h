// A packed sprite atlas: an index (JSON) naming regions of PNG pages; pages decode on first draw.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Index format: {"pages":["Image_0.png",...], "pageGroups":["common",...] (optional),
//                "sprites":{"<name>":{"page":0,"x":0,"y":0,"w":64,"h":64,"pivot":[0.5,0.5],"border":[l,b,r,t]}}}
// Page files are relative to the index file.
class SpriteAtlas {
public:
    // Reads the index; nullptr (logged) when it is missing or malformed.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& indexPath);

    // Atlases by name under the resource root ("Image" -> <root>/Image/Image.json), loaded once and kept.
    static std::shared_ptr<SpriteAtlas> Named(const std::string& name);
    // Drops the cached named atlases (tests that write their own atlas).
    static void ClearCache();

    // No sprite (and no log line) when the name is missing.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    size_t size() const { return sprites_.size(); }
    std::vector<std::string> Names() const;
    // Decodes and uploads every page now, so the first screens that use them do not stall on it.
    void Preload(class RenderDevice& device) const;
    // Uploads up to `rows` rows of the next page whose background decode has finished (never waits); false
    // once no page is decoding or waiting to go up. A band a frame keeps each frame short.
    bool UploadNextReady(class RenderDevice& device, int rows = 256) const;
    // Window and screenshot runs: atlases loaded from now on start decoding on workers at once the pages
    // every screen draws from (the first page group; every page when the index names no groups).
    static inline bool decodeAhead = false;

    // Pages nothing drew for more than `seconds` give their pixels back (they decode again when next drawn);
    // returns how many did. Every loaded atlas.
    static int ReleaseIdlePages(double seconds);
    // Pixels held by this atlas's pages now, in bytes, and how many pages hold them.
    size_t ResidentBytes() const;
    int ResidentPages() const;
    int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    std::vector<std::shared_ptr<class Texture>> pages_;
    std::vector<std::string> pageGroups_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

// The game's sprites all come from the atlas "Image"; an empty pointer when the atlas or the name is missing.
std::shared_ptr<const Sprite> FindSprite(std::string_view name);

}  // namespace engine
