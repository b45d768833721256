// The waiting object of the device-id helper: waits (in real time) for the phone permission or the OAID,
// and takes the OAID helper's "onOAIDRecv" message.
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/platform/HostReceiver.h"

namespace game {

class DeviceIDHelperObject : public engine::Behaviour, public engine::HostReceiver {
public:
    DeviceIDHelperObject();

    // Checks `done` every frame until it holds, or runs `timedOut` after `seconds`. One wait at a time.
    void Wait(float seconds, std::function<bool()> done, std::function<void()> timedOut);
    bool waiting() const { return static_cast<bool>(timedOut_); }

protected:
    void Update() override;

private:
    unsigned wait_ = 0;
    float left_ = 0;
    std::function<bool()> done_;
    std::function<void()> timedOut_;
};

}  // namespace game
