// MaxRects packing with the best-short-side-fit rule, biggest rectangles first.
#include "Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace {
// Each page keeps a list of free rectangles, which may overlap one another. Pack sorts the input,
// tries the open pages in order with Place, and opens a new page when none of them has room. Place
// only picks a spot and leaves the free list alone, so a Split must follow each success to cut the
// used area out. Split ends in Prune, which uses Contains to drop free rectangles that lie inside
// others.
bool Contains(const PackRect& a, const PackRect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}
}  // namespace

bool Packer::Place(Page& page, int w, int h, PackRect& at) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    bool found = false;
    for (const auto& f : page.free) {
        if (f.w < w || f.h < h) continue;
        int dw = f.w - w, dh = f.h - h;
        // The smaller leftover decides and the larger one breaks ties. A 30x20 sprite leaves 70
        // and 80 in a 100x100 space but 10 and 40 in a 40x60 one, so the second wins with 10
        // against 70.
        int s = std::min(dw, dh), l = std::max(dw, dh);
        // Prefer the top-left so pages fill from one corner and the last page can be trimmed.
        if (s < bestShort || (s == bestShort && l < bestLong)) {
            bestShort = s;
            bestLong = l;
            at = {f.x, f.y, w, h};
            found = true;
        }
    }
    return found;
}

void Packer::Split(Page& page, const PackRect& u) {
    std::vector<PackRect> next;
    next.reserve(page.free.size() + 4);
    for (const auto& f : page.free) {
        // The comparisons are strict, so rectangles that merely share an edge do not count as
        // overlapping and stay whole.
        bool overlap = u.x < f.x + f.w && u.x + u.w > f.x && u.y < f.y + f.h && u.y + u.h > f.y;
        if (!overlap) {
            next.push_back(f);
            continue;
        }
        // Each strip keeps the full height or width of f, so strips overlap at the corners. Using
        // 30x20 at the corner of 100x100 leaves 70x100 on the right and 100x80 below. That is why
        // every free rectangle must be tested on each split, not just the chosen one.
        if (u.x > f.x) next.push_back({f.x, f.y, u.x - f.x, f.h});
        if (u.x + u.w < f.x + f.w) next.push_back({u.x + u.w, f.y, f.x + f.w - (u.x + u.w), f.h});
        if (u.y > f.y) next.push_back({f.x, f.y, f.w, u.y - f.y});
        if (u.y + u.h < f.y + f.h) next.push_back({f.x, u.y + u.h, f.w, f.y + f.h - (u.y + u.h)});
    }
    page.free = std::move(next);
    Prune(page);
}

void Packer::Prune(Page& page) {
    auto& f = page.free;
    std::vector<bool> dead(f.size(), false);
    for (size_t i = 0; i < f.size(); ++i) {
        if (dead[i]) continue;
        for (size_t j = 0; j < f.size(); ++j) {
            // Skipping dead entries keeps one of two equal rectangles: the first is dropped as
            // lying inside the second, and the second is then not compared with it.
            if (i == j || dead[j]) continue;
            if (Contains(f[j], f[i])) {
                dead[i] = true;
                break;
            }
        }
    }
    std::vector<PackRect> keep;
    for (size_t i = 0; i < f.size(); ++i)
        if (!dead[i]) keep.push_back(f[i]);
    f = std::move(keep);
}

bool Packer::Pack(const std::vector<PackRect>& sizes, std::vector<Placement>& out, int& pages, std::string& error) {
    // Results are stored by input index, so the sorting below does not show in them. After a
    // failure, entries not yet placed still have page -1.
    out.assign(sizes.size(), Placement{});
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest, then widest first: the classic order for MaxRects.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    std::vector<Page> book;
    for (size_t idx : order) {
        const auto& s = sizes[idx];
        if (s.w > pageW_ || s.h > pageH_ || s.w <= 0 || s.h <= 0) {
            error = "rectangle " + std::to_string(s.w) + "x" + std::to_string(s.h) + " does not fit a " +
                    std::to_string(pageW_) + "x" + std::to_string(pageH_) + " page";
            return false;
        }
        bool placed = false;
        for (size_t p = 0; p < book.size() && !placed; ++p) {
            PackRect at;
            if (Place(book[p], s.w, s.h, at)) {
                Split(book[p], at);
                out[idx] = {static_cast<int>(p), at.x, at.y};
                placed = true;
            }
        }
        if (!placed) {
            book.push_back(Page{{{0, 0, pageW_, pageH_}}});
            PackRect at;
            // The result needs no check: the size test above ensures that the rectangle fits an
            // empty page.
            Place(book.back(), s.w, s.h, at);
            Split(book.back(), at);
            out[idx] = {static_cast<int>(book.size() - 1), at.x, at.y};
        }
    }
    pages = static_cast<int>(book.size());
    return true;
}
