// Puts the agreement, identity and play-time gates into start-up (the seams of StartupHooks).
#pragma once

namespace game {

class VerifyGates {
public:
    // Sets openAgreement, openCertification, canPlayNow and blockMinor. Done once at program start; tests
    // that cleared the hooks call it again.
    static void Install();
    // Whether the stored birth date lets the player in now (adults always; the remote skip lets anyone in).
    static bool CanPlayNow();
    // Opens the identity window with the play-time message; confirming it ends the game.
    static void BlockMinor();
};

}  // namespace game
