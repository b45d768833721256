// Turns an ARGB image about its centre with bilinear filtering into a buffer: the software renderer's own
// smooth rotation costs about five times as much for the same picture.
#pragma once
#include <cstdint>

struct SDL_Surface;

namespace engine {

struct RotatedSize {
    int w = 0, h = 0;
};

// The box a w x h image turned by `degrees` needs.
RotatedSize RotatedBox(int w, int h, double degrees);

// Fills a box of `out` (ARGB8888, `pitch` bytes a row) with `src` (ARGB8888) turned clockwise by `degrees`
// on screen (y down) about (centreX, centreY) in box pixels, mirrored left to right first when `mirror`;
// texels outside the image are transparent, so the edges fade over one pixel as a filtered copy's do.
void RotateBilinear(const SDL_Surface& src, double degrees, bool mirror, RotatedSize box, double centreX,
                    double centreY, uint32_t* out, int pitch);

}  // namespace engine
