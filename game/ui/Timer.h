// The timer service: delayed and repeating callbacks counted in frame time, advanced once per frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/ui/TimerEvent.h"

namespace game {

using TimerPtr = std::shared_ptr<TimerEvent>;

class Timer {
public:
    // Appends Update to the application manager's per-frame chain (once).
    static void Init();
    // The per-frame step. Timers added by a callback during the walk are advanced in the same walk with the
    // same delta; a timer fires at most once per frame and the overshoot is dropped.
    static void Update();

    // The general form. repeatCount: 0 once, N > 0 N times, < 0 forever. An empty name means none: the timer
    // is then named by its serial number. Counting starts at the next Update.
    static TimerPtr AddTimer(float spaceTime, bool isIgnoreTimeScale, int repeatCount,
                             const std::string& timerName, TimerCallBack callBack, Parames objs = {});

    static TimerPtr DelayCallBack(float delayTime, TimerCallBack callBack, Parames objs = {});
    static TimerPtr DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                  Parames objs = {});

    // Forever.
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack, Parames objs = {});
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                            Parames objs = {});
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                            const std::string& timerName, TimerCallBack callBack,
                                            Parames objs = {});
    // callBackCount times.
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, int callBackCount, TimerCallBack callBack,
                                            Parames objs = {});
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                            TimerCallBack callBack, Parames objs = {});
    static TimerPtr CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                            const std::string& timerName, TimerCallBack callBack,
                                            Parames objs = {});

    static bool IsContainsTimer(const std::string& timer);
    // The first live timer of that name; throws "Get Timer  Exception not find ->" + name + "<-".
    static TimerPtr GetTimer(const std::string& timer);

    // Removes a timer, first running its callback once when isCallBack. An event that is not live logs
    // "timer destory not exist -> " + its name; a name that is not found throws as GetTimer.
    static void DestoryTimer(const TimerPtr& timerEvent, bool isCallBack = false);
    static void DestoryTimer(const std::string& timer, bool isCallBack = false);
    // Runs every live timer's callback once in list order when isCallBack, then empties the list (timers
    // added by those callbacks too).
    static void DestoryAllTimer(bool isCallBack = false);

    // Accumulated time and run count back to 0 (the done flag keeps its value).
    static void ResetTimer(const TimerPtr& timerEvent);
    static void ResetTimer(const std::string& timerName);

    // Live timers in the order they were added.
    static std::vector<TimerPtr> timers();
    static size_t Count();
    // Seconds of frame time until the soonest live timer fires; infinity when none is live. The window's
    // idle sleep stops short of it.
    static float SecondsUntilNextDue();

    // Drops every timer and the per-frame hook (tests and a full restart).
    static void Reset();

private:
    static bool IsLive(const TimerPtr& e);
    static void Sweep();

    static inline std::vector<TimerPtr> m_timers;
    static inline int depth_ = 0;  // > 0 while Update walks the list
    static inline int updateHook_ = 0;
};

}  // namespace game
