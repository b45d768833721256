// Bilinear rotation in 16.16 fixed point, stepping along each row instead of transforming every pixel.
#include "engine/render/RotateBilinear.h"

#include <SDL_surface.h>

#include <cmath>

namespace engine {

RotatedSize RotatedBox(int w, int h, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    // A hair under a whole pixel is rounding, not another row.
    return {static_cast<int>(std::ceil(w * c + h * s - 1e-3)), static_cast<int>(std::ceil(w * s + h * c - 1e-3))};
}

void RotateBilinear(const SDL_Surface& src, double degrees, bool mirror, RotatedSize box, double centreX,
                    double centreY, uint32_t* out, int pitch) {
    const int sw = src.w, sh = src.h;
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const auto* texels = static_cast<const uint32_t*>(src.pixels);
    const int stride = src.pitch / 4;
    // Inverse map: box pixel centre (relative to the box centre) -> source position, less half a texel so
    // that integer parts index the top-left of the four texels blended.
    const int64_t one = 1 << 16;
    const int64_t stepX = std::llround(c * one), stepY = std::llround(-s * one);  // per pixel right
    auto texel = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
        return texels[y * stride + (mirror ? sw - 1 - x : x)];
    };
    for (int y = 0; y < box.h; ++y) {
        const double dy = y + 0.5 - centreY, dx = 0.5 - centreX;
        int64_t u = std::llround((c * dx + s * dy + sw * 0.5 - 0.5) * one);
        int64_t v = std::llround((-s * dx + c * dy + sh * 0.5 - 0.5) * one);
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < box.w; ++x, u += stepX, v += stepY) {
            // Floor division, so positions just left of or above the image still blend its edge in.
            const int x0 = static_cast<int>(u >> 16), y0 = static_cast<int>(v >> 16);
            if (x0 < -1 || y0 < -1 || x0 >= sw || y0 >= sh) {
                row[x] = 0;
                continue;
            }
            const uint32_t fx = static_cast<uint32_t>(u & 0xffff) >> 8, fy = static_cast<uint32_t>(v & 0xffff) >> 8;
            const uint32_t p00 = texel(x0, y0), p10 = texel(x0 + 1, y0), p01 = texel(x0, y0 + 1),
                           p11 = texel(x0 + 1, y0 + 1);
            const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
            uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t ch = ((p00 >> shift) & 0xff) * w00 + ((p10 >> shift) & 0xff) * w10 +
                                    ((p01 >> shift) & 0xff) * w01 + ((p11 >> shift) & 0xff) * w11;
                result |= ((ch + (1 << 15)) >> 16) << shift;
            }
            row[x] = result;
        }
    }
}

}  // namespace engine
