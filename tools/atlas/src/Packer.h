// MaxRects bin packer: places rectangles on as few fixed-size pages as it can, never overlapping.
#pragma once

#include <string>
#include <vector>

struct PackRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Placement {
    int page = -1;
    int x = 0, y = 0;
};

class Packer {
public:
    Packer(int pageW, int pageH) : pageW_(pageW), pageH_(pageH) {}
    // Places every size (already padded by the caller). Returns false and leaves `error` set if a size
    // can never fit a page. Order of the result matches the input. (Sprites that must share pages are packed
    // by the caller, one group at a time.)
    bool Pack(const std::vector<PackRect>& sizes, std::vector<Placement>& out, int& pages, std::string& error);

private:
    struct Page {
        std::vector<PackRect> free;
    };
    static bool Place(Page& page, int w, int h, PackRect& at);
    static void Split(Page& page, const PackRect& used);
    static void Prune(Page& page);
    int pageW_, pageH_;
};
