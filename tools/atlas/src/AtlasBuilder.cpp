// Parallel rendering of recipes into surfaces, page composition with edge extrusion, PNG and JSON output.
#include "AtlasBuilder.h"

#include "PageGroups.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Calls f once for each index below n, sharing the work through an atomic counter, so a slow item
// does not hold up the others. The order of calls is not fixed, so f may write only to data
// belonging to its own index.
template <typename F>
void ParallelFor(size_t n, int threads, F&& f) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < n;) f(i);
    };
    std::vector<std::thread> pool;
    // The calling thread is one of the workers. With 8 threads and 3 items, 3 workers run and 2
    // threads are started; a thread count of 0 still gives one worker.
    int t = std::max(1, std::min<int>(threads, static_cast<int>(n)));
    for (int k = 1; k < t; ++k) pool.emplace_back(worker);
    worker();
    // The workers use the counter and f by reference, so they must finish before this function
    // returns.
    for (auto& th : pool) th.join();
}

// Copies `src` into `dst` at (x, y) and repeats its outermost pixels one pixel outwards, so linear
// filtering at the sprite's edge never samples a neighbour.
void Blit(cairo_surface_t* dst, cairo_surface_t* src, int x, int y) {
    // Pending drawing has to reach memory before the pixels are read directly.
    cairo_surface_flush(src);
    const int sw = cairo_image_surface_get_width(src), sh = cairo_image_surface_get_height(src);
    const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(dst);
    const int dw = cairo_image_surface_get_width(dst), dh = cairo_image_surface_get_height(dst);
    const unsigned char* s = cairo_image_surface_get_data(src);
    unsigned char* d = cairo_image_surface_get_data(dst);
    // Runs one row beyond the sprite on both sides. Row -1 reads source row 0 and row sh reads row
    // sh - 1; columns do the same, so the corners are filled too.
    for (int yy = -1; yy <= sh; ++yy) {
        int ty = y + yy;
        // Rows that fall outside the page are dropped, which keeps the write inside the buffer.
        if (ty < 0 || ty >= dh) continue;
        int sy = std::clamp(yy, 0, sh - 1);
        // Strides are in bytes, so the row offset is added before the cast to 32-bit pixels.
        const uint32_t* srow = reinterpret_cast<const uint32_t*>(s + sy * ss);
        uint32_t* drow = reinterpret_cast<uint32_t*>(d + ty * ds);
        for (int xx = -1; xx <= sw; ++xx) {
            int tx = x + xx;
            if (tx < 0 || tx >= dw) continue;
            drow[tx] = srow[std::clamp(xx, 0, sw - 1)];
        }
    }
}
}  // namespace

// The recipes that ApplyOverrides puts in the catalog hold these images by bare pointer, so they
// can be drawn only while this builder exists.
AtlasBuilder::~AtlasBuilder() {
    for (auto& s : sprites_)
        if (s.surface) cairo_surface_destroy(s.surface);
    for (auto* img : overrideImages_) cairo_surface_destroy(img);
}

// Has to run before Render, which draws whatever recipes the catalog holds at that moment. A
// missing folder is not an error. After a failure the overrides already applied stay in the
// catalog.
bool AtlasBuilder::ApplyOverrides(const std::string& artDir, std::string& error) {
    if (artDir.empty() || !fs::is_directory(artDir)) return true;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(artDir))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    // Directory iteration has no promised order; sorting makes the order of additions and the
    // first reported error repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        cairo_surface_t* img = cairo_image_surface_create_from_png(f.string().c_str());
        // Cairo returns an error surface instead of null, so the status must be checked, and even
        // the failed surface has to be destroyed.
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            error = f.string() + ": not a readable PNG (" + cairo_status_to_string(cairo_surface_status(img)) + ")";
            cairo_surface_destroy(img);
            return false;
        }
        // Handed to the builder before the side file is parsed, so the destructor frees the image
        // even if that parsing fails.
        overrideImages_.push_back(img);
        const std::string name = f.stem().string();
        SpriteDef def;
        // Starting from the existing recipe keeps its family, pivot and border; only the name,
        // size and drawing are replaced unless the side file says more.
        if (const SpriteDef* old = catalog_.Find(name)) def = *old;
        else def.family = "hand-made";
        def.name = name;
        def.w = cairo_image_surface_get_width(img);
        def.h = cairo_image_surface_get_height(img);
        // Captures the pointer, not the pixels. The sprite takes the PNG's own size, so the image
        // is painted without scaling.
        def.draw = [img](Painter& p) {
            cairo_set_source_surface(p.Cr(), img, 0, 0);
            cairo_paint(p.Cr());
        };
        fs::path side = f;
        side.replace_extension(".json");
        if (fs::exists(side)) {
            try {
                std::ifstream in(side);
                json j = json::parse(in);
                // A key that is absent leaves the inherited value alone. An array that is too
                // short makes at() throw, which the handler below turns into an error naming the
                // side file.
                if (j.contains("pivot")) {
                    def.pivotX = j["pivot"].at(0).get<double>();
                    def.pivotY = j["pivot"].at(1).get<double>();
                }
                if (j.contains("border"))
                    for (int k = 0; k < 4; ++k) def.border[k] = j["border"].at(k).get<int>();
            } catch (const json::exception& e) {
                error = side.string() + ": " + e.what();
                return false;
            }
        }
        catalog_.Add(std::move(def));
        handMade_.push_back(name);
    }
    return true;
}

int AtlasBuilder::HandMadeCount() const { return static_cast<int>(handMade_.size()); }

// Each result keeps a pointer to its SpriteDef, which Pack and Write read later, so the catalog
// must not change once this has run.
void AtlasBuilder::Render(int threads) {
    const auto& all = catalog_.All();
    // All the slots exist before the threads start. Each worker fills only its own, so no lock is
    // needed and the vector never moves.
    sprites_.assign(all.size(), RenderedSprite{});
    std::set<std::string> hand(handMade_.begin(), handMade_.end());
    // Warm the font machinery once on this thread; fontconfig's first use is not thread-safe.
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(s);
        Painter p(cr, 8, 8);
        p.Text("字A", 4, 4, 6, Palette::White);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    ParallelFor(all.size(), threads, [&](size_t i) {
        const SpriteDef& def = all[i];
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.w, def.h);
        cairo_t* cr = cairo_create(s);
        Painter p(cr, def.w, def.h, def.outline);
        // A definition without a draw function still gets a fully transparent surface, and so
        // still takes up room on a page.
        if (def.draw) def.draw(p);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        sprites_[i] = RenderedSprite{&def, s, hand.count(def.name) != 0, {}};
    });
}

// Works on the results of Render in four steps: check sizes, pack each group, shrink each group's
// last page, then trim all pages. Write relies on the positions and page sizes set here.
bool AtlasBuilder::Pack(std::string& error) {
    std::vector<PackRect> sizes;
    sizes.reserve(sprites_.size());
    for (const auto& s : sprites_) {
        // Tested before any packing, because such a sprite would not fit even the largest page.
        // The longest side allowed is 2048 - 4 = 2044.
        if (s.def->w + 2 * kPadding > kMaxPageSize || s.def->h + 2 * kPadding > kMaxPageSize) {
            error = "sprite '" + s.def->name + "' (" + std::to_string(s.def->w) + "x" + std::to_string(s.def->h) +
                    ") is larger than a " + std::to_string(kMaxPageSize - 2 * kPadding) + " px page allows";
            return false;
        }
        // Padding is part of the packed rectangle: a sprite of 100 x 50 takes 104 x 54.
        sizes.push_back({0, 0, s.def->w + 2 * kPadding, s.def->h + 2 * kPadding});
    }
    // Each group packs onto pages of its own ("common" first, then by name, so builds are repeatable).
    std::map<std::string, std::vector<size_t>> byGroup;
    for (size_t i = 0; i < sprites_.size(); ++i) byGroup[PageGroupOf(sprites_[i].def->name)].push_back(i);
    std::vector<std::string> order;
    if (byGroup.count(kCommonPageGroup)) order.push_back(kCommonPageGroup);
    for (const auto& [g, members] : byGroup)
        if (g != kCommonPageGroup) order.push_back(g);

    // Holds the padded corner of each sprite, indexed like sprites_; the padding is added only at
    // the end.
    std::vector<Placement> at(sprites_.size());
    pages_ = 0;
    pageSize_.clear();
    pageGroup_.clear();
    for (const std::string& g : order) {
        const std::vector<size_t>& members = byGroup[g];
        std::vector<PackRect> groupSizes;
        // The longest padded side in either direction. A sprite side of 1020 gives 1024 and still
        // fits the normal page, while 1021 moves the whole group to the big size.
        int widest = 0;
        for (size_t i : members) {
            groupSizes.push_back(sizes[i]);
            widest = std::max({widest, sizes[i].w, sizes[i].h});
        }
        // Small pages waste little when a screen uses a few sprites of one; an oversized piece gets a big one.
        const int side = widest > kPageSize ? kMaxPageSize : kPageSize;
        std::vector<Placement> groupAt;
        int groupPages = 0;
        if (!Packer(side, side).Pack(groupSizes, groupAt, groupPages, error)) return false;
        // The group's last page is usually part-full: repack its sprites alone into the smallest page that
        // holds them.
        std::vector<size_t> last;
        for (size_t k = 0; k < groupAt.size(); ++k)
            if (groupAt[k].page == groupPages - 1) last.push_back(k);
        // Candidate sizes on a 64 px grid, smallest area first; the first that takes them all on one page wins.
        long lastArea = 0;
        // The total padded area is a lower limit, so smaller candidates are never tried.
        for (size_t k : last) lastArea += static_cast<long>(groupSizes[k].w) * groupSizes[k].h;
        std::vector<std::pair<int, int>> candidates;
        for (int cw = 64; cw <= side; cw += 64)
            for (int ch = 64; ch <= side; ch += 64)
                if (static_cast<long>(cw) * ch >= lastArea) candidates.push_back({cw, ch});
        // Equal areas keep the order they were added in, narrowest first: 64 x 256, then 128 x
        // 128, then 256 x 64.
        std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
            return static_cast<long>(a.first) * a.second < static_cast<long>(b.first) * b.second;
        });
        std::vector<PackRect> sub;
        for (size_t k : last) sub.push_back(groupSizes[k]);
        for (const auto& [cw, ch] : candidates) {
            std::vector<Placement> subAt;
            int subPages = 0;
            std::string subErr;
            // A failed attempt is expected for tight candidates, so its message is discarded. If
            // no candidate works, the first placement stays as it was.
            if (Packer(cw, ch).Pack(sub, subAt, subPages, subErr) && subPages == 1) {
                for (size_t k = 0; k < last.size(); ++k) groupAt[last[k]] = {groupPages - 1, subAt[k].x, subAt[k].y};
                break;
            }
        }
        // Turns group-local page numbers into global ones: page 1 of a group that starts after 3
        // pages becomes page 4.
        for (size_t k = 0; k < members.size(); ++k)
            at[members[k]] = {pages_ + groupAt[k].page, groupAt[k].x, groupAt[k].y};
        for (int k = 0; k < groupPages; ++k) {
            // Sizes start at zero and grow in the next loop to cover the sprites placed on the
            // page.
            pageSize_.push_back({0, 0});
            pageGroup_.push_back(g);
        }
        pages_ += groupPages;
    }
    for (size_t i = 0; i < sprites_.size(); ++i) {
        // Moves from the padded corner to the sprite itself: a rectangle at 0, 0 puts the sprite
        // at 2, 2, leaving room for the repeated edge pixel.
        sprites_[i].at = {at[i].page, at[i].x + kPadding, at[i].y + kPadding};
        auto& ps = pageSize_[at[i].page];
        ps.first = std::max(ps.first, at[i].x + sizes[i].w);
        ps.second = std::max(ps.second, at[i].y + sizes[i].h);
    }
    // A page only partly used is trimmed to a multiple of 64.
    for (auto& ps : pageSize_) {
        // Rounds up with integer division: 300 becomes 363 / 64 = 5, then 320. An exact multiple
        // stays as it is.
        ps.first = std::min(kMaxPageSize, (ps.first + 63) / 64 * 64);
        ps.second = std::min(kMaxPageSize, (ps.second + 63) / 64 * 64);
    }
    return true;
}

// Needs both Render and Pack done. Pages are written first and the index last, so a failed page
// leaves the earlier Image.json in place.
bool AtlasBuilder::Write(const std::string& outDir, int threads, std::string& error) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        error = outDir + ": " + ec.message();
        return false;
    }
    std::vector<std::string> pageNames;
    for (int k = 0; k < pages_; ++k) pageNames.push_back("Image_" + std::to_string(k) + ".png");
    // One slot per page lets the threads report without a lock; the failure with the lowest page
    // number is returned.
    std::vector<std::string> failures(pages_);
    ParallelFor(static_cast<size_t>(pages_), threads, [&](size_t k) {
        // A new image surface starts fully transparent, which is what leaves the gaps between
        // sprites clear.
        cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageSize_[k].first, pageSize_[k].second);
        cairo_surface_flush(page);
        // Each sprite sits on exactly one page, so no two threads touch the same sprite surface.
        for (const auto& s : sprites_)
            if (s.at.page == static_cast<int>(k)) Blit(page, s.surface, s.at.x, s.at.y);
        // Blit writes to memory behind cairo's back, so cairo must be told before it encodes the
        // page.
        cairo_surface_mark_dirty(page);
        const std::string path = (fs::path(outDir) / pageNames[k]).string();
        cairo_status_t st = cairo_surface_write_to_png(page, path.c_str());
        if (st != CAIRO_STATUS_SUCCESS) failures[k] = path + ": " + cairo_status_to_string(st);
        cairo_surface_destroy(page);
    });
    for (const auto& f : failures)
        if (!f.empty()) {
            error = f;
            return false;
        }
    // Pages left over from a bigger earlier build would otherwise linger.
    for (int k = pages_;; ++k) {
        fs::path stale = fs::path(outDir) / ("Image_" + std::to_string(k) + ".png");
        // Stops at the first number that is missing. With 4 pages now and 7 before, it removes 4,
        // 5 and 6.
        if (!fs::exists(stale)) break;
        fs::remove(stale, ec);
    }
    json index;
    index["pages"] = pageNames;
    // Which group each page holds: for people reading the index and for the page report.
    index["pageGroups"] = pageGroup_;
    json sprites = json::object();
    for (const auto& s : sprites_) {
        const SpriteDef& d = *s.def;
        // The position is that of the sprite's own first pixel, without padding or repeated edge,
        // so w and h cover only the picture.
        sprites[d.name] = {{"page", s.at.page}, {"x", s.at.x}, {"y", s.at.y}, {"w", d.w}, {"h", d.h},
                           {"pivot", {d.pivotX, d.pivotY}},
                           {"border", {d.border[0], d.border[1], d.border[2], d.border[3]}}};
    }
    index["sprites"] = std::move(sprites);
    // Write to a temporary name first so a reader never sees half an index.
    const fs::path final = fs::path(outDir) / "Image.json";
    // Lies in the same folder as the final file, so the rename stays within one file system.
    const fs::path tmp = fs::path(outDir) / "Image.json.tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(tmp);
        out << index.dump(1) << "\n";
        if (!out) {
            error = tmp.string() + ": write failed";
            return false;
        }
    }
    fs::rename(tmp, final, ec);
    if (ec) {
        error = final.string() + ": " + ec.message();
        return false;
    }
    return true;
}
