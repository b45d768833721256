// Checks one stored value as the game reads it: the kind of value each key holds (a 32-bit integer, a flag,
// a long or a date-time written as decimal text, a JSON record, a text) and the range those readers accept.
#pragma once
#include <string>

#include "engine/platform/Prefs.h"

namespace SaveValueCheck {

// Empty when the game reads the value as stored; otherwise why not.
std::string Check(const engine::Prefs::Entry& entry);

}  // namespace SaveValueCheck
