// A sound registered by name: its clip and how it was last asked to play.
#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

class CSoundInfo {
public:
    int _soundid = 0;  // 0 for named sounds
    std::shared_ptr<engine::AudioClip> _clip;
    bool _bLocked = false;  // music
    bool _loadPlay = false;
    bool _bLoop = false;
    float _volume = 0.5f;
    std::string _resName;

    bool IsOk() const { return _clip != nullptr; }
    void InitGameSound(const std::string& name, std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace game
