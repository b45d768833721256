/*
 * Passes one tutorial's flag to and from the preference store; an id with nothing stored reads as
 * not passed.
 */
#include "game/screens/guide/GuideHindle.h"

#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

bool GuideHindle::isPass() const { return SPrefStore::GetBool(PrefKeys::Guide_Pass(data.id), false); }

void GuideHindle::SetPass(bool pass) { SPrefStore::SetBool(PrefKeys::Guide_Pass(data.id), pass); }

}  // namespace game
