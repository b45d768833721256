// Which atlas page group a sprite belongs to. Sprites that show together share pages, and a page holds one
// group only: at run time a page costs its whole size in memory while anything on it shows, so a screen
// should draw from few, well-filled pages.
#pragma once

#include <string>

// "common" (the interface, coins, bubbles: every screen) comes first, so the launch screen needs page 0 only.
inline constexpr const char* kCommonPageGroup = "common";

std::string PageGroupOf(const std::string& spriteName);
