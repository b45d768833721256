// The desktop's stand-in for a full-screen ad: a top canvas with a dark backdrop that takes every tap, an
// "AD" panel, a countdown and a close button. A rewarded video counts down in real time; reaching zero is
// watching it to the end, closing before that is skipping it. An interstitial may be closed at any time.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Text;

class DesktopAdOverlay : public Behaviour {
public:
    static constexpr const char* kObjectName = "DesktopAdOverlay";
    static constexpr int kSortingOrder = 32000;  // above every window and the debug panel

    // The words on the overlay; `rewardIn` holds "{0}" for the seconds left. The game sets them in the
    // player's language; without that they are English.
    struct Texts {
        std::string title = "AD";
        std::string rewardIn = "Reward in {0} s";
        std::string tapClose = "Tap X to close";
    };
    // Asked each time an overlay opens, so a language chosen after start-up is followed.
    static void SetTexts(std::function<Texts()> provider);

    // Builds the overlay as a scene root. onFinished(watched) runs once, when it closes.
    static DesktopAdOverlay* Open(Scene& scene, bool rewarded, float seconds,
                                  std::function<void(bool watched)> onFinished);

    float remaining() const { return remaining_; }
    bool rewarded() const { return rewarded_; }
    // The close button's action.
    void Close();
    // Closes without reporting anything (the provider is going away).
    void Cancel();

protected:
    void Update() override;

private:
    void Finish(bool watched);
    void ShowRemaining();

    bool rewarded_ = true;
    float remaining_ = 0;
    int shownSeconds_ = -1;
    Texts texts_;
    bool done_ = false;
    Ref<Text> countdown_;
    std::function<void(bool)> onFinished_;
};

}  // namespace engine
