// Resetting a pooled audio player.
#include "game/ui/CSoundPlay.h"

#include "engine/audio/AudioSource.h"

namespace game {

void CSoundPlay::Clear() {
    if (auto* source = _audioSource.get()) source->setClip(nullptr);
    _bPlaying = false;
    _soundInfo.reset();
    _fReducePer = 1.5f;
    _nextSoundID = 0;
}

}  // namespace game
