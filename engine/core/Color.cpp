// Colour parsing from the hex forms used in templates and rich text.
#include "engine/core/Color.h"

namespace engine {

// Turns six or eight hex digits, with or without a leading '#', into a colour, and returns nullopt
// for a wrong length or a non-hex character; "#ff8000" gives the bytes 255, 128, 0.
std::optional<Color> Color::Parse(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint32_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        uint32_t byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = hex[i * 2 + k];
            uint32_t d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nullopt;
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

}  // namespace engine
