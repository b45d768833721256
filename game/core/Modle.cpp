// Out-of-line destructor so every model shares one vtable home.
#include "game/core/Modle.h"

namespace game {

Modle::~Modle() = default;

}  // namespace game
