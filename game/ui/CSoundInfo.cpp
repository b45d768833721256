// Registered sounds: music names end in "bg" and loop unless a play says otherwise.
#include "game/ui/CSoundInfo.h"

#include "game/ui/PlaySound.h"

namespace game {

void CSoundInfo::InitGameSound(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
    _clip = std::move(clip);
    _resName = name;
    if (PlaySound::IsGameMusic(name)) {
        _bLocked = true;
        _bLoop = true;
    }
}

}  // namespace game
