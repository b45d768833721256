// Load state of the vendor's interstitial, as its callbacks report it.
#pragma once

namespace game {

enum class ENUM_AD_STATE { NONE = 0, REQUEST = 1, FAILED = 2, LOADED = 3 };

}  // namespace game
