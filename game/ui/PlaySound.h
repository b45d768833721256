// The static façade game code plays sounds through; names ending in "bg" are music.
#pragma once
#include <string>

namespace game {

class PlaySound {
public:
    // The game ids the callers pass (any non-zero id plays): most sounds, button clicks, coin pickups.
    static constexpr int kGameID = 145;
    static constexpr int kButtonGameID = 131;
    static constexpr int kCoinGameID = 136;

    // The play instance id, or 0 when nothing started. gameID must be non-zero (it is otherwise unused).
    static int Play(int gameID, const std::string& soundName, bool bLoop = false, float volume = 1);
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
