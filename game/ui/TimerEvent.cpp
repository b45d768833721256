// Advancing and completing one timer.
#include "game/ui/TimerEvent.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"

namespace game {
namespace {
// Holds the clock and run counter of one timer: UpdateTimer sets the done flag, then CompleteTimer
// runs the callback and either ends the timer or starts its next interval.
std::atomic<uint64_t> g_nextSerial{1};
}

TimerEvent::TimerEvent() : serial_(g_nextSerial++) {}

void TimerEvent::UpdateTimer(float deltaTime, float unscaledDeltaTime) {
    m_timer += m_isIgnoreTimeScale ? unscaledDeltaTime : deltaTime;
    // With a space of 1.0 and deltas of 0.4, the third step reaches 1.2 and is done; the extra 0.2
    // is not carried over.
    if (m_timer >= m_timerSpace) m_isDone = true;
}

void TimerEvent::CallBackTimer() {
    if (!m_callBack) return;
    TimerCallBack cb = m_callBack;  // the callback may reset or reuse this event
    Parames objs = m_objs;
    try {
        cb(objs);
    } catch (const std::exception& e) {
        engine::Log::Error(m_timerName + "回调" + e.what());
    } catch (...) {
        engine::Log::Error(m_timerName + "回调" + "unknown error");
    }
}

bool TimerEvent::CompleteTimer() {
    CallBackTimer();
    if (m_repeatCount > 0) ++m_currentRepeat;
    // For a count of 3 the counter goes 1, 2, 3 and ends there; for 0 it matches at once; for -1
    // it never does.
    if (m_repeatCount == m_currentRepeat) return true;
    // Next interval; the overshoot of this frame is dropped.
    m_timer = 0;
    m_isDone = false;
    return false;
}

void TimerEvent::ResetTimer() {
    m_currentRepeat = 0;
    m_timer = 0;
}

void TimerEvent::OnPop() {
    m_timerName.clear();
    m_repeatCount = 0;
    m_currentRepeat = 0;
    m_isIgnoreTimeScale = false;
    m_callBack = nullptr;
    m_objs.clear();
    m_timerSpace = 0;
    m_timer = 0;
    m_isDone = false;
    m_isStop = false;
    removed_ = false;
}

}  // namespace game
