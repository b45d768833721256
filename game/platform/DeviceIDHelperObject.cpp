// Waits of the device-id helper, counted in real time.
#include "game/platform/DeviceIDHelperObject.h"

#include "engine/core/Time.h"
#include "game/platform/DeviceIDHelper.h"

namespace game {

DeviceIDHelperObject::DeviceIDHelperObject() {
    AnswerHostMethod("onOAIDRecv", [](const std::string& oaid) { DeviceIDHelper::inst().onOAIDRecv(oaid); });
}

void DeviceIDHelperObject::Wait(float seconds, std::function<bool()> done, std::function<void()> timedOut) {
    ++wait_;
    left_ = seconds;
    done_ = std::move(done);
    timedOut_ = std::move(timedOut);
}

void DeviceIDHelperObject::Update() {
    if (!timedOut_) return;
    // What `done` runs may start the next wait; that one must stay.
    unsigned wait = wait_;
    if (auto done = done_; done && done()) {
        if (wait_ == wait) {
            done_ = nullptr;
            timedOut_ = nullptr;
        }
        return;
    }
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ > 0) return;
    auto fn = std::move(timedOut_);
    timedOut_ = nullptr;
    done_ = nullptr;
    fn();
}

}  // namespace game
