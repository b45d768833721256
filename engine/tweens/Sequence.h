// A sequence of tweens and callbacks on one timeline: Append puts a tween after the last, Join runs one
// with the previously appended one, Insert at a given time; AppendInterval waits, AppendCallback calls.
// Tweens put into a sequence belong to it (control the sequence, not them). Build a sequence before it
// plays (it plays from the next frame); items added once it plays are refused with a warning.
#pragma once
#include <memory>
#include <vector>

#include "engine/tweens/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(double at, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(double at, Callback cb);

    size_t itemCount() const { return items_.size(); }

protected:
    void Render(double e, bool forward, bool fireCallbacks) override;
    void OnLoopRestart() override;

private:
    struct Item {
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback callback;
        double start = 0;
        double length = 0;
        bool fired = false;
    };
    bool CanAdd(const char* what) const;
    void Add(double at, Tween& tween, bool setsLastStart);

    std::vector<Item> items_;
    double lastStart_ = 0;
};

}  // namespace engine
