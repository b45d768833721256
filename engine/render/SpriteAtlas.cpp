// Atlas index reading and sprite lookup.
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Reads a JSON atlas index into page textures and sprite records, and keeps atlases requested by
// name in one process-wide map. Loading only records page paths, unless decodeAhead starts some
// decodes on workers. Pixels arrive when a page is drawn, through Preload, or in bands through
// UploadNextReady, and ReleaseIdlePages gives them back. Sprites share ownership of their page, so
// they stay usable after the cache is cleared.
std::map<std::string, std::shared_ptr<SpriteAtlas>>& Cache() {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> cache;
    return cache;
}
}  // namespace

void SpriteAtlas::ClearCache() { Cache().clear(); }

// Does not touch the cache: each call builds a new atlas, and Named is what stores it.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& indexPath) {
    std::ifstream in(indexPath, std::ios::binary);
    if (!in) {
        Log::Errorf("atlas index {} not found", indexPath);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Json j;
    try {
        j = Json::parse(ss.str());
    } catch (const std::exception& e) {
        Log::Errorf("atlas index {}: {}", indexPath, e.what());
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // Page names resolve against the index's folder: "Image_0.png" listed in a/Image.json becomes
    // a/Image_0.png.
    std::filesystem::path dir = std::filesystem::path(indexPath).parent_path();
    if (j.contains("pages") && j["pages"].is_array())
        for (auto& p : j["pages"])
            atlas->pages_.push_back(Texture::FromFile((dir / p.get<std::string>()).string()));
    // A non-string entry is kept as "" so that group k still belongs to page k.
    if (j.contains("pageGroups") && j["pageGroups"].is_array())
        for (auto& g : j["pageGroups"]) atlas->pageGroups_.push_back(g.is_string() ? g.get<std::string>() : "");
    // With three pages and groups common, common, shop, pages 0 and 1 start decoding and page 2
    // waits. A page beyond the end of the group list is decoded too, and that test comes first so
    // pageGroups_[0] is not read when the list is empty.
    if (decodeAhead)
        for (size_t k = 0; k < atlas->pages_.size(); ++k)
            if (k >= atlas->pageGroups_.size() || atlas->pageGroups_[k] == atlas->pageGroups_[0])
                atlas->pages_[k]->DecodeAhead();
    if (j.contains("sprites") && j["sprites"].is_object()) {
        for (auto& [name, s] : j["sprites"].items()) {
            auto sp = std::make_shared<Sprite>();
            sp->name = name;
            size_t page = s.value("page", 0);
            // Skips the one sprite and keeps the rest; the indexing below relies on this check.
            if (page >= atlas->pages_.size()) {
                Log::Warningf("atlas {}: sprite {} names missing page {}", indexPath, name, page);
                continue;
            }
            sp->texture = atlas->pages_[page];
            sp->x = s.value("x", 0);
            sp->y = s.value("y", 0);
            sp->w = s.value("w", 0);
            sp->h = s.value("h", 0);
            // A missing or short pivot leaves the centre default, and a short border leaves all
            // four insets zero.
            if (s.contains("pivot") && s["pivot"].size() >= 2)
                sp->pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
            if (s.contains("border") && s["border"].size() >= 4)
                for (int k = 0; k < 4; ++k) sp->border[k] = s["border"][k].get<float>();
            atlas->sprites_[name] = std::move(sp);
        }
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Named(const std::string& name) {
    auto& cache = Cache();
    // Keyed by the full path, so a changed resource root finds its own atlas.
    std::string path = (Resources::Root() / name / (name + ".json")).string();
    // A hit may hold a null pointer, meaning the file was absent or failed to load earlier; only
    // ClearCache makes it try again.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<SpriteAtlas> atlas;
    if (std::filesystem::exists(path)) atlas = Load(path);
    // A missing atlas is remembered too, so each lookup does not hit the disk again.
    cache[path] = atlas;
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : it->second;
}

// The order is that of an unordered_map, so sort the result if order matters.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : sprites_) out.push_back(k);
    return out;
}

std::shared_ptr<const Sprite> FindSprite(std::string_view name) {
    auto atlas = SpriteAtlas::Named("Image");
    return atlas ? atlas->Find(name) : nullptr;
}

// Goes through Texture::Get, so on a device that does not wait for images a page may only begin
// decoding here.
void SpriteAtlas::Preload(RenderDevice& device) const {
    for (const auto& page : pages_)
        if (page) page->Get(device);
}

// Walks the cache, so an atlas obtained directly from Load is not visited; null entries stand for
// atlases that did not load.
int SpriteAtlas::ReleaseIdlePages(double seconds) {
    int released = 0;
    for (auto& [path, atlas] : Cache())
        if (atlas)
            for (const auto& page : atlas->pages_)
                if (page && page->ReleaseIfIdle(seconds)) ++released;
    return released;
}

size_t SpriteAtlas::ResidentBytes() const {
    size_t bytes = 0;
    for (const auto& page : pages_)
        if (page) bytes += page->residentBytes();
    return bytes;
}

int SpriteAtlas::ResidentPages() const {
    int n = 0;
    for (const auto& page : pages_)
        if (page && page->residentBytes() > 0) ++n;
    return n;
}

// Gives one band to the first ready page and stops. At 256 rows a call, a page 2048 rows high
// takes eight calls. It returns true even when that band completes the last page, and the next
// call then reports false.
bool SpriteAtlas::UploadNextReady(RenderDevice& device, int rows) const {
    bool left = false;
    for (const auto& page : pages_) {
        // Pages nothing asked for yet (or let go) wait for their first draw.
        if (!page || page->uploaded() || page->failed() || (!page->decoding() && !page->ReadyToUpload())) continue;
        if (page->ReadyToUpload()) {
            page->UploadSome(device, rows);
            return true;
        }
        // Still decoding: remember it, but go on looking for a later page that is ready.
        left = true;
    }
    return left;
}

}  // namespace engine
