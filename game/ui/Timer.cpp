// The timer list and its per-frame walk.
#include "game/ui/Timer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ApplicationManager.h"

namespace game {

// Keeps every pending timer in one static list and advances it once per frame through the
// application manager's update chain. The public creation forms all funnel into AddTimer, which
// appends a shared event. Update feeds each event the frame's deltas and runs those whose interval
// is reached. Finished or destroyed events are only flagged with removed_, and Sweep erases them
// once no walk is in progress, so lookups and counts must skip flagged entries. Init does nothing
// while a hook is held, and Reset drops both the timers and the hook.
void Timer::Init() {
    if (updateHook_) return;
    updateHook_ = ApplicationManager::s_Update.Add("Timer", &Timer::Update);
}

// Removals during the walk are marked and swept after it, so a callback may add, destroy or reset any timer
// (itself included) without the walk skipping one or removing the wrong one.
void Timer::Update() {
    const float dt = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    // While this is above zero Sweep returns without erasing, so the index below keeps pointing at
    // the right entry when a callback destroys timers.
    ++depth_;
    // The length is read at every step: timers added by callbacks are advanced in this same walk.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        // Copies the shared pointer instead of taking a reference: a callback that adds a timer
        // can make the vector reallocate, and the event must outlive its own callback.
        TimerPtr e = m_timers[i];
        if (e->removed_) continue;
        e->UpdateTimer(dt, unscaled);
        // With a repeat count of 3 the event stays listed after its first two runs and is flagged
        // on the third.
        if (e->m_isDone && e->CompleteTimer()) e->removed_ = true;
    }
    --depth_;
    Sweep();
}

void Timer::Sweep() {
    if (depth_ > 0) return;
    std::erase_if(m_timers, [](const TimerPtr& e) { return e->removed_; });
}

bool Timer::IsLive(const TimerPtr& e) {
    // A flagged event can still sit in the list during a walk, so the flag is tested before the
    // search.
    if (!e || e->removed_) return false;
    return std::find(m_timers.begin(), m_timers.end(), e) != m_timers.end();
}

TimerPtr Timer::AddTimer(float spaceTime, bool isIgnoreTimeScale, int repeatCount,
                         const std::string& timerName, TimerCallBack callBack, Parames objs) {
    auto e = std::make_shared<TimerEvent>();
    // A timer added without a name whose serial is 12 can later be found or destroyed by the name
    // "12".
    e->m_timerName = timerName.empty() ? std::to_string(e->serial()) : timerName;
    e->m_isIgnoreTimeScale = isIgnoreTimeScale;
    e->m_timerSpace = spaceTime;
    e->m_callBack = std::move(callBack);
    e->m_objs = std::move(objs);
    e->m_repeatCount = repeatCount;
    e->m_timer = 0;
    m_timers.push_back(e);
    return e;
}

TimerPtr Timer::DelayCallBack(float delayTime, TimerCallBack callBack, Parames objs) {
    return AddTimer(delayTime, false, 0, {}, std::move(callBack), std::move(objs));
}

TimerPtr Timer::DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack, Parames objs) {
    return AddTimer(delayTime, isIgnoreTimeScale, 0, {}, std::move(callBack), std::move(objs));
}

TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack, Parames objs) {
    return AddTimer(spaceTime, false, -1, {}, std::move(callBack), std::move(objs));
}

TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                        Parames objs) {
    return AddTimer(spaceTime, isIgnoreTimeScale, -1, {}, std::move(callBack), std::move(objs));
}

TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, const std::string& timerName,
                                        TimerCallBack callBack, Parames objs) {
    return AddTimer(spaceTime, isIgnoreTimeScale, -1, timerName, std::move(callBack), std::move(objs));
}

// An int second argument selects this overload and a bool the time-scale one: (1, 3, cb) runs
// three times, while (1, true, cb) repeats forever on unscaled time. The count is passed on
// unchanged, so 0 still means one run and a negative value means endless.
TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, int callBackCount, TimerCallBack callBack,
                                        Parames objs) {
    return AddTimer(spaceTime, false, callBackCount, {}, std::move(callBack), std::move(objs));
}

TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                        TimerCallBack callBack, Parames objs) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, {}, std::move(callBack), std::move(objs));
}

TimerPtr Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                        const std::string& timerName, TimerCallBack callBack, Parames objs) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, timerName, std::move(callBack),
                    std::move(objs));
}

bool Timer::IsContainsTimer(const std::string& timer) {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const TimerPtr& e) { return !e->removed_ && e->m_timerName == timer; });
}

// Names need not be unique; the oldest live match wins. Ask IsContainsTimer first when the timer
// may already have finished, since a miss throws.
TimerPtr Timer::GetTimer(const std::string& timer) {
    for (auto& e : m_timers)
        if (!e->removed_ && e->m_timerName == timer) return e;
    throw std::runtime_error("Get Timer  Exception not find ->" + timer + "<-");
}

void Timer::DestoryTimer(const TimerPtr& timerEvent, bool isCallBack) {
    if (!IsLive(timerEvent)) {
        engine::Log::Error("timer destory not exist -> " + (timerEvent ? timerEvent->m_timerName : "null"));
        return;
    }
    // Runs before the flag is set, so the callback still finds this timer live.
    if (isCallBack) timerEvent->CallBackTimer();
    timerEvent->removed_ = true;
    Sweep();
}

void Timer::DestoryTimer(const std::string& timer, bool isCallBack) {
    DestoryTimer(GetTimer(timer), isCallBack);
}

void Timer::DestoryAllTimer(bool isCallBack) {
    // Callbacks run for the timers live now only, so a chain that re-arms itself cannot loop here; the list
    // is then emptied, timers those callbacks added included.
    if (isCallBack)
        for (auto& e : timers())
            if (!e->removed_) e->CallBackTimer();
    // Flagging instead of clearing keeps a walk in progress valid and makes handles held elsewhere
    // test as not live.
    for (auto& e : m_timers) e->removed_ = true;
    Sweep();
}

void Timer::ResetTimer(const TimerPtr& timerEvent) {
    // A timer that has finished its runs is no longer live, so resetting it logs an error and does
    // not revive it.
    if (!IsLive(timerEvent)) {
        engine::Log::Error("timer reset not exist -> " + (timerEvent ? timerEvent->m_timerName : "null"));
        return;
    }
    timerEvent->ResetTimer();
}

void Timer::ResetTimer(const std::string& timerName) { ResetTimer(GetTimer(timerName)); }

std::vector<TimerPtr> Timer::timers() {
    std::vector<TimerPtr> out;
    for (auto& e : m_timers)
        if (!e->removed_) out.push_back(e);
    return out;
}

float Timer::SecondsUntilNextDue() {
    float soonest = std::numeric_limits<float>::infinity();
    // An interval of 2 with 0.5 accumulated gives 1.5; the clamp turns an overshoot into 0 rather
    // than a negative wait.
    for (const auto& e : m_timers)
        if (e && !e->removed_ && !e->m_isStop && !e->m_isDone) soonest = std::min(soonest, std::max(0.0f, e->m_timerSpace - e->m_timer));
    return soonest;
}

size_t Timer::Count() {
    // Counts unflagged entries rather than the vector's size, so a timer destroyed inside a
    // callback drops out at once, before the sweep.
    return std::count_if(m_timers.begin(), m_timers.end(), [](const TimerPtr& e) { return !e->removed_; });
}

void Timer::Reset() {
    for (auto& e : m_timers) e->removed_ = true;
    Sweep();
    if (updateHook_) ApplicationManager::s_Update.Remove(updateHook_);
    // Zero means no hook is held, which lets a later Init register again.
    updateHook_ = 0;
}

}  // namespace game
