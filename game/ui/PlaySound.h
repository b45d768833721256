// The static façade game code plays sounds through; names ending in "bg" are music.
#pragma once
#include <string>

namespace game {

class PlaySound {
public:
    // Who plays the sound, as the game id the sound manager is handed: most sounds, button clicks, coin
    // pickups. A plain number is not accepted, so no caller can pass the id 0 that silences a sound.
    enum class Source : int { Game = 145, Button = 131, Coin = 136 };

    // The play instance id, or 0 when nothing started.
    static int Play(Source source, const std::string& soundName, bool bLoop = false, float volume = 1);
    static bool IsGameMusic(const std::string& soundName);

    static void StopBGM();
    static void StopAllSoundImmediately();
    static void StopSoundImmediately(int instID);
    static void StopSoundImmediatelyByName(const std::string& soundName);

    // The numbered-sound scheme: no numbered sound is loaded in this game, so these play nothing.
    static int Play(int soundID, float fVolumePer = 1);
    static bool IsMusic(int soundID) { return soundID < 99; }
    static bool IsUiSound(int soundID) { return soundID >= 101 && soundID <= 998; }
};

}  // namespace game
