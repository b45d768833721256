// Bilinear rotation in 16.16 fixed point, stepping along each row instead of transforming every pixel.
#include "engine/render/RotateBilinear.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>

namespace engine {

RotatedSize RotatedBox(int w, int h, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    // A hair under a whole pixel is rounding, not another row.
    return {static_cast<int>(std::ceil(w * c + h * s - 1e-3)),
            static_cast<int>(std::ceil(w * s + h * c - 1e-3))};
}

namespace {

// a..b by f/256, on the two 8-bit lanes of 0x00ff00ff at once.
inline uint32_t LerpLanes(uint32_t a, uint32_t b, uint32_t f) {
    return ((a * (256 - f) + b * f) >> 8) & 0x00ff00ffu;
}

inline uint32_t Blend4(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    const uint32_t rb = LerpLanes(LerpLanes(p00 & 0x00ff00ffu, p10 & 0x00ff00ffu, fx),
                                  LerpLanes(p01 & 0x00ff00ffu, p11 & 0x00ff00ffu, fx), fy);
    const uint32_t ag = LerpLanes(LerpLanes((p00 >> 8) & 0x00ff00ffu, (p10 >> 8) & 0x00ff00ffu, fx),
                                  LerpLanes((p01 >> 8) & 0x00ff00ffu, (p11 >> 8) & 0x00ff00ffu, fx), fy);
    return rb | (ag << 8);
}

}  // namespace

void RotateBilinear(const SDL_Surface& src, double degrees, bool mirror, RotatedSize box, double centreX,
                    double centreY, uint32_t* out, int pitch) {
    const int sw = src.w, sh = src.h;
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const auto* texels = static_cast<const uint32_t*>(src.pixels);
    const int stride = src.pitch / 4;
    // Inverse map: box pixel centre (relative to the turning centre) -> source position, less half a texel so
    // that integer parts index the top-left of the four texels blended. Mirroring walks the source backwards.
    const int64_t one = 1 << 16;
    const int64_t stepX = std::llround((mirror ? -c : c) * one),
                  stepY = std::llround(-s * one);  // per pixel right
    auto texel = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
        return texels[y * stride + x];
    };
    for (int y = 0; y < box.h; ++y) {
        const double dy = y + 0.5 - centreY, dx = 0.5 - centreX;
        double su = c * dx + s * dy, sv = -s * dx + c * dy;
        if (mirror) su = -su;
        int64_t u = std::llround((su + sw * 0.5 - 0.5) * one);
        int64_t v = std::llround((sv + sh * 0.5 - 0.5) * one);
        auto* row =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch);
        // Only the stretch of the row that can meet the image is sampled (a pixel of slack each end; the
        // checks below still hold), the rest of the box is cleared.
        double from = 0, to = box.w;
        auto within = [&](int64_t start, int64_t step, int size) {
            const double lo = (-one - static_cast<double>(start)),
                         hi = (static_cast<double>(size) * one - start);
            if (step == 0) {
                if (lo > 0 || hi <= 0) to = from;  // this row never meets the image
                return;
            }
            double a0 = lo / step, a1 = hi / step;
            if (a0 > a1) std::swap(a0, a1);
            from = std::max(from, std::floor(a0) - 1);
            to = std::min(to, std::ceil(a1) + 1);
        };
        within(u, stepX, sw);
        within(v, stepY, sh);
        const int xs = static_cast<int>(std::clamp(from, 0.0, double(box.w)));
        const int xe = std::max(xs, static_cast<int>(std::clamp(to, 0.0, double(box.w))));
        std::fill(row, row + xs, 0u);
        std::fill(row + xe, row + box.w, 0u);
        u += stepX * xs;
        v += stepY * xs;
        for (int x = xs; x < xe; ++x, u += stepX, v += stepY) {
            // Floor division, so positions just left of or above the image still blend its edge in.
            const int x0 = static_cast<int>(u >> 16), y0 = static_cast<int>(v >> 16);
            const uint32_t fx = static_cast<uint32_t>(u & 0xffff) >> 8,
                           fy = static_cast<uint32_t>(v & 0xffff) >> 8;
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < sw && y0 + 1 < sh) {
                const uint32_t* p = texels + y0 * stride + x0;
                row[x] = Blend4(p[0], p[1], p[stride], p[stride + 1], fx, fy);
            } else if (x0 < -1 || y0 < -1 || x0 >= sw || y0 >= sh) {
                row[x] = 0;
            } else {
                row[x] = Blend4(texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1),
                                fx, fy);
            }
        }
    }
}

}  // namespace engine
