// What receives a rewarded video's result on the main thread: the game scene.
#pragma once

namespace game {

class IAdResultReceiver {
public:
    virtual ~IAdResultReceiver() = default;
    virtual void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) = 0;
};

}  // namespace game
