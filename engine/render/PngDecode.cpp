// libpng reading with its errors turned into a message instead of a jump out of the caller.
#include "engine/render/PngDecode.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace engine {

// Reads PNG files into memory the caller supplies and writes surfaces out as PNG. DecodePngInto()
// learns the size from the header, asks the target callback for a buffer and its pitch, then has
// libpng fill the rows directly. DecodePngArgb() is that with a new SDL surface as the target. In
// both directions a libpng error jumps back to the setjmp point, which frees the libpng structs
// and returns false with a message.
bool DecodePngInto(const std::string& path, const std::function<uint8_t*(int w, int h, int& pitch)>& target,
                   std::string& error) {
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) {
        error = "cannot open the file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(fp);
        error = "out of memory";
        return false;
    }
    // Must be set before the reading calls below, since libpng reports their errors by jumping
    // here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(fp);
        error = "not a readable PNG";
        return false;
    }
    png_init_io(png, fp);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    // Whatever the file holds, read 8-bit BGRA: ARGB8888 in memory on a little-endian machine.
    if (depth == 16) png_set_strip_16(png);
    // Palette and grey images are widened to RGB, so the steps after this deal with colour
    // channels only.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Transparency given as a tRNS chunk becomes a real alpha channel; the filler below is for
    // images with neither, adding an opaque 0xff as the fourth byte.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    // Must come before png_read_update_info. It gives 7 passes for an interlaced file and 1
    // otherwise.
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int pitch = 0;
    // The callback sets pitch and returns the first row, or null to decline. The buffer needs h
    // rows of at least w * 4 bytes.
    uint8_t* pixels = target(static_cast<int>(w), static_cast<int>(h), pitch);
    if (!pixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(fp);
        error = "no room for the pixels";
        return false;
    }
    std::vector<png_bytep> rows(h);
    // Rows are placed by the caller's pitch, which may be larger than w * 4.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + static_cast<size_t>(y) * pitch;
    // Each pass goes over the same rows, because an interlaced image is completed in place.
    for (int pass = 0; pass < passes; ++pass) png_read_rows(png, rows.data(), nullptr, h);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(fp);
    return true;
}

// The caller owns the returned surface and must free it; on failure the result is null and error
// is set.
SDL_Surface* DecodePngArgb(const std::string& path, std::string& error) {
    SDL_Surface* surface = nullptr;
    bool ok = DecodePngInto(
        path,
        [&surface](int w, int h, int& pitch) -> uint8_t* {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!surface) return nullptr;
            pitch = surface->pitch;
            return static_cast<uint8_t*>(surface->pixels);
        },
        error);
    // Decoding can fail after the callback has made the surface, which is then half filled and
    // must be freed here.
    if (!ok && surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return surface;
}

// The surface must hold 4 bytes per pixel, in R, G, B, A order if rgba is set and B, G, R, A
// otherwise. The stream stays open for the caller to close, on failure too, when it may already
// hold part of an image.
bool EncodePng(std::FILE* out, SDL_Surface* surface, bool rgba, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "the PNG encoder failed";
        return false;
    }
    png_init_io(png, out);
    // Screenshots are many and large: a light compression writes them several times faster.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Set after the header is written and before the first row, so that it applies to the pixel
    // data.
    if (!rgba) png_set_bgr(png);  // ARGB8888 sits in memory as B, G, R, A
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace engine
