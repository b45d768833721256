// The sound manager: named clips, one music track at a time (the old one fades out), pooled effect players.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/CSoundInfo.h"
#include "game/ui/CSoundPlay.h"

namespace engine {
class AudioClip;
}

namespace game {

class SoundManger : public engine::Behaviour {
public:
    using PlayerPtr = std::shared_ptr<CSoundPlay>;

    static constexpr int kMaxInstID = 2100000000;

    // The single instance (null before one is created and after it is destroyed).
    static SoundManger* Inst() { return self.get(); }

    // Where the stored mute switches come from when the manager is created; unset = not muted.
    static inline std::function<bool()> storedMusicMute;
    static inline std::function<bool()> storedSoundMute;

    bool _bMute = false;       // music muted
    bool _bMuteSound = false;  // effects muted
    std::map<std::string, std::shared_ptr<CSoundInfo>> _soundMusicList;
    std::deque<PlayerPtr> _soundPlayerEmptys;    // idle, reused first in first out
    std::vector<PlayerPtr> _soundPlayerPlaying;  // in start order
    std::vector<PlayerPtr> _soundPlayOver;       // finished or fading out
    float _fConfigMusicVolume = 1;
    float _fConfigSoundVolume = 1;
    int _instIDMax = 1;

    // Registers a clip under a name; a name already registered gets the new clip.
    void LoadSound(const std::string& soundName, std::shared_ptr<engine::AudioClip> audio);
    // Registers every source on the scene's sound object whose clip starts with "sound_g" under the part of
    // the clip name after its last "_", then destroys the object.
    void LoadSceneSounds(engine::GameObject* soundObject);

    void SetMute(bool mute);
    bool GetMute() const { return _bMute; }
    void SetMuteSound(bool mute);
    bool GetMuteSound() const { return _bMuteSound; }
    void SetMusicVolume(float volume) { _fConfigMusicVolume = volume; }
    void SetSoundVolume(float volume) { _fConfigSoundVolume = volume; }

    int PlayGameSound(int gameID, const std::string& soundName, bool bLoop, float volume);
    void StopSoundImmediately(int instID);
    void StopSoundImmediately(const std::string& soundName);
    void StopMusicImmediately();
    void StopAllSoundImmediately();

    // Names of the sounds heard now (or running muted), in start order; fading tracks are left out.
    std::vector<std::string> PlayingSounds() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    PlayerPtr TakeIdlePlayer();
    PlayerPtr CreatePlayer();
    // Stops the player and puts it back on the idle list (out of every other list).
    void ReturnToIdle(const PlayerPtr& player);
    static bool IsMusicPlayer(const CSoundPlay& player);

    static inline engine::Ref<SoundManger> self;
};

}  // namespace game
