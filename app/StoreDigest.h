// A fingerprint of the whole preference store: two runs that end with the same saved progress print the same.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"

namespace StoreDigest {

// SHA-256, as lower-case hex, over every key and value in key order: per entry the key, a NUL, "i" or "s"
// for an integer or a text, the value (integers in decimal) and a newline.
std::string Of(const engine::Prefs& prefs);
// The same over entries already in key order.
std::string Of(const std::vector<engine::Prefs::Entry>& entries);

}  // namespace StoreDigest
