// Lays every rendered sprite out with its name on numbered review sheets.
#pragma once

#include <string>
#include <vector>

#include "AtlasBuilder.h"

class ContactSheet {
public:
    // Writes FILE (and FILE_2.png, FILE_3.png … when more sprites than one sheet holds).
    // `filter` keeps only sprites whose name contains it (empty = all); `zoom` > 1 enlarges cells and sprites
    // for a close look. Returns the files written.
    static std::vector<std::string> Write(const std::vector<RenderedSprite>& sprites, const std::string& file,
                                          const std::string& filter, std::string& error, double zoom = 1.0);
};
