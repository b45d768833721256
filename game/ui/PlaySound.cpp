// Sound façade: checks the call, then hands it to the sound manager when there is one.
#include "game/ui/PlaySound.h"

#include "game/ui/SoundManger.h"

namespace game {

// Forwards play and stop requests to the sound manager, fetched anew for each one; without a
// manager the stops do nothing and Play returns 0, as it does for an empty name.
int PlaySound::Play(Source source, const std::string& soundName, bool bLoop, float volume) {
    const int gameID = static_cast<int>(source);
    if (gameID == 0 || soundName.empty()) return 0;
    SoundManger* manager = SoundManger::Inst();
    if (!manager) return 0;
    return manager->PlayGameSound(gameID, soundName, bLoop, volume);
}

bool PlaySound::IsGameMusic(const std::string& soundName) {
    // The size test must come first, since size() - 2 would wrap around on a shorter name;
    // "homebg" is compared from index 4 and matches.
    return soundName.size() >= 2 && soundName.compare(soundName.size() - 2, 2, "bg") == 0;
}

void PlaySound::StopBGM() {
    if (SoundManger* m = SoundManger::Inst()) m->StopMusicImmediately();
}

void PlaySound::StopAllSoundImmediately() {
    if (SoundManger* m = SoundManger::Inst()) m->StopAllSoundImmediately();
}

void PlaySound::StopSoundImmediately(int instID) {
    if (SoundManger* m = SoundManger::Inst()) m->StopSoundImmediately(instID);
}

void PlaySound::StopSoundImmediatelyByName(const std::string& soundName) {
    if (SoundManger* m = SoundManger::Inst()) m->StopSoundImmediately(soundName);
}

int PlaySound::Play(int, float) { return 0; }

}  // namespace game
