// The app's version name, shown on the launch and settings screens and checked against the remote list.
#pragma once
#include <string>

namespace game {
// The name built into this build; the platform's own name wins when it has one.
inline constexpr const char* kVersionName = "1.0.0";
// The version name the platform reports (the desktop host's "appVersion"), else kVersionName.
std::string AppVersionName();
}  // namespace game
