// The application icon: a red lantern with a gold tassel on a warm rounded tile, in the atlas's style.
#pragma once

#include <string>

namespace AppIcon {
// Writes a square PNG of `size` pixels; false (with `err`) when it cannot be written.
bool Write(const std::string& path, int size, std::string& err);
}  // namespace AppIcon
