// Keeps the game library non-empty until its first subsystem lands.
#include "game/core/GameVersion.h"
