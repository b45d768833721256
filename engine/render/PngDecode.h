// Decodes a PNG file straight into an ARGB8888 surface (the format the renderers keep), so an atlas page
// costs one buffer while it decodes and no converted copy when it is uploaded. Any thread.
#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// nullptr (with `error` set) when the file cannot be read or decoded.
SDL_Surface* DecodePngArgb(const std::string& path, std::string& error);

}  // namespace engine
