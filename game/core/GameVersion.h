// The app's version name, shown on the launch and settings screens.
#pragma once

namespace game {
inline constexpr const char* kVersionName = "1.0.0";
}
