// The desktop's stand-in for a full-screen ad: a top canvas with a dark backdrop that takes every tap, an
// "AD" panel, a countdown and a close button. A rewarded video counts down in real time; reaching zero is
// watching it to the end, closing before that is skipping it. An interstitial may be closed at any time.
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Text;

class DesktopAdOverlay : public Behaviour {
public:
    static constexpr const char* kObjectName = "DesktopAdOverlay";
    static constexpr int kSortingOrder = 32000;  // above every window and the debug panel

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
    bool done_ = false;
    Ref<Text> countdown_;
    std::function<void(bool)> onFinished_;
};

}  // namespace engine
