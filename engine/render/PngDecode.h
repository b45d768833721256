// Decodes a PNG file straight into an ARGB8888 surface (the format the renderers keep), so an atlas page
// costs one buffer while it decodes and no converted copy when it is uploaded. Any thread.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

struct SDL_Surface;

namespace engine {

// nullptr (with `error` set) when the file cannot be read or decoded.
SDL_Surface* DecodePngArgb(const std::string& path, std::string& error);
// The same into memory the caller provides once the size is known (`target` returns the first row and sets
// the row pitch; nullptr gives up): a locked texture, so the page is never held twice.
bool DecodePngInto(const std::string& path, const std::function<uint8_t*(int w, int h, int& pitch)>& target,
                   std::string& error);

// Writes a 32-bit surface (ARGB8888, or RGBA32 when `rgba`) as an RGBA PNG row by row, with no converted
// copy of the picture; false (with `error` set) when libpng refuses.
bool EncodePng(std::FILE* out, SDL_Surface* surface, bool rgba, std::string& error);

}  // namespace engine
