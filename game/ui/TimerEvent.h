// One timer: its interval, clock, repeat count, callback with its arguments, and progress.
#pragma once
#include <cstdint>
#include <string>

#include "game/ui/IHeapObjectInterface.h"
#include "game/ui/TimerCallBack.h"

namespace game {

class TimerEvent : public IHeapObjectInterface {
public:
    TimerEvent();

    std::string m_timerName;
    int32_t m_repeatCount = 0;    // 0 once, N > 0 N times, < 0 forever
    int32_t m_currentRepeat = 0;  // runs so far (counted only when m_repeatCount > 0)
    bool m_isIgnoreTimeScale = false;
    TimerCallBack m_callBack;
    Parames m_objs;
    float m_timerSpace = 0;  // the delay or interval, seconds
    float m_timer = 0;       // accumulated in the current interval
    bool m_isDone = false;
    bool m_isStop = false;  // parked in a pool; the timer service does not look at it

    // A process-unique number, written as the name of timers added without one.
    uint64_t serial() const { return serial_; }

    // Adds the frame's delta (unscaled when m_isIgnoreTimeScale); marks the interval done once reached.
    void UpdateTimer(float deltaTime, float unscaledDeltaTime);
    // Runs the callback (guarded) and counts the run; true when the timer has finished its runs.
    bool CompleteTimer();
    // Runs the callback once, guarded: an exception is logged as name + "回调" + its text.
    void CallBackTimer();
    void ResetTimer();

    // Pool hooks.
    void OnInit() override {}
    void OnPop();  // resets every field
    void OnPup() override { OnPop(); }
    void OnPush() override { m_isStop = true; }

private:
    friend class Timer;
    uint64_t serial_;
    bool removed_ = false;  // finished or destroyed during a pass; swept after it
};

}  // namespace game
