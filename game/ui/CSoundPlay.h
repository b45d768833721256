// One pooled audio player: its source, the sound on it and the play instance id.
#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class CSoundInfo;

class CSoundPlay {
public:
    int _instID = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    std::shared_ptr<CSoundInfo> _soundInfo;
    bool _bPlaying = true;
    float _fReducePer = 1.5f;  // fade-out, volume units per second
    int _nextSoundID = 0;

    // Back to idle: no clip, no sound, default fade.
    void Clear();
};

}  // namespace game
