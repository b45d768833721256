// The routine phase: owner checks, waits, resumption, error logging and the sweep of finished routines.
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Float frame deltas add up to a hair under round numbers (6 x 1/60 s < 0.1 s).
constexpr double kWaitEpsilon = 1e-6;

// Gives the object's path with the type name in brackets, such as "/Root/Panel (Blink)"; a null
// behaviour or one without an object gives "?", so log calls need no check of their own.
std::string OwnerName(const Behaviour* b) {
    if (!b || !b->gameObject()) return "?";
    std::string n = b->gameObject()->Path();
    if (!b->typeName().empty()) n += " (" + b->typeName() + ")";
    return n;
}
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // Take the list first: a frame's locals may stop other routines while they are destroyed.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e->root) {
            e->dead = true;
            auto root = e->root;
            e->root = nullptr;
            root.destroy();
        }
}

RoutineScheduler* RoutineScheduler::Current() {
    Engine* eng = Engine::Current();
    return eng ? &eng->routines() : nullptr;
}

// An empty handle means nothing was started; on both early returns the routine still holds its
// frame, which its destructor frees.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.isActiveAndEnabled()) {
        Log::Warningf("routine not started: {} is inactive or disabled", OwnerName(&owner));
        return {};
    }
    std::unique_ptr<RoutineEntry> e;
    if (!spare_.empty()) {
        e = std::move(spare_.back());
        spare_.pop_back();
        *e = RoutineEntry{};
    } else {
        e = std::make_unique<RoutineEntry>();
    }
    // A reused record gets a new id too, so a handle to the routine it held before can't reach
    // this one. Counting from 1 leaves 0 for "none".
    e->id = nextId_++;
    e->root = routine.Release();
    e->leaf = e->root;
    e->root.promise().entry = e.get();
    e->owner.Reset(&owner);
    // Tick and IsRunning compare this with the owner's current epoch, so being enabled again is
    // not enough to keep the routine going.
    e->epoch = owner.activationEpoch();
    e->startFrame = Time::frameCount();
    RoutineHandle h{e->id};
    entries_.push_back(std::move(e));
    return h;
}

// Dead entries stay in the list until Tick sweeps them, so a matching id alone doesn't make a
// routine live.
RoutineEntry* RoutineScheduler::FindLive(uint64_t id) const {
    if (id == 0) return nullptr;
    for (auto& e : entries_)
        if (e->id == id && !e->dead) return e.get();
    return nullptr;
}

void RoutineScheduler::Kill(RoutineEntry& e) {
    // Marked before the frame is destroyed: if a local's destructor stops this same routine,
    // FindLive no longer finds it and the frame isn't destroyed twice.
    e.dead = true;
    if (&e == running_) return;  // stopping itself: the frame goes once it has suspended
    if (e.root) e.root.destroy();
    e.root = nullptr;
    e.leaf = nullptr;
    e.until = nullptr;
    e.owner.Reset();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineEntry* e = FindLive(handle.id)) Kill(*e);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (!e->dead && e->owner.get() == owner) Kill(*e);
}

// Turns false as soon as the owner is disabled, although the entry is freed only in the next Tick;
// RunningCount still counts it until then.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineEntry* e = FindLive(handle.id);
    if (!e) return false;
    const Behaviour* b = e->owner.get();
    return b && b->activationEpoch() == e->epoch && b->isActiveAndEnabled();
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e->dead) ++n;
    return n;
}

double RoutineScheduler::SecondsUntilNextWake() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_)
        if (!e->dead && (e->wait == RoutineWait::Seconds || e->wait == RoutineWait::RealSeconds))
            soonest = std::min(soonest, std::max(0.0, e->remaining));
    return soonest;
}

void RoutineScheduler::Tick() {
    if (ticking_) return;  // a routine that steps the engine from inside must not re-enter the pass
    ticking_ = true;
    const uint64_t frame = Time::frameCount();
    const double dt = Time::deltaTime();
    const double udt = Time::unscaledDeltaTime();
    const size_t n = entries_.size();  // routines started during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // The records sit behind pointers, so this reference holds even when a resumed routine
        // starts another and the vector grows.
        RoutineEntry& e = *entries_[i];
        if (e.dead) continue;
        Behaviour* owner = e.owner.get();
        // Checked before the start frame, so a routine whose owner is already disabled is freed
        // without running at all.
        if (!owner || owner->activationEpoch() != e.epoch || !owner->isActiveAndEnabled()) {
            Kill(e);
            continue;
        }
        if (e.startFrame >= frame) continue;
        bool ready = true;
        switch (e.wait) {
            case RoutineWait::NextFrame: break;
            case RoutineWait::Seconds:
                // With 0.5 remaining and deltas of 0.2 it goes 0.3, 0.1, -0.1 and is ready at the
                // third check.
                e.remaining -= dt;
                ready = e.remaining <= kWaitEpsilon;
                break;
            case RoutineWait::RealSeconds:
                e.remaining -= udt;
                ready = e.remaining <= kWaitEpsilon;
                break;
            case RoutineWait::Until:
                try {
                    ready = !e.until || e.until();
                } catch (const std::exception& ex) {
                    Log::Errorf("routine of {} failed in its wait condition: {}", OwnerName(owner), ex.what());
                    Kill(e);
                    continue;
                } catch (...) {
                    Log::Errorf("routine of {} failed in its wait condition: unknown error", OwnerName(owner));
                    Kill(e);
                    continue;
                }
                break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine may set its next condition while it runs
        // and clearing later would wipe that one.
        e.until = nullptr;
        running_ = &e;
        // The leaf is resumed, not the root: a root awaiting a child must stay suspended until the
        // child is done.
        e.leaf.resume();
        running_ = nullptr;
        if (e.root.done()) {
            // Logged before Kill, which destroys the promise holding the error.
            if (auto err = e.root.promise().error) {
                try {
                    std::rethrow_exception(err);
                } catch (const std::exception& ex) {
                    // The owner is read again because the routine may have destroyed it while
                    // running.
                    Log::Errorf("routine of {} failed: {}", OwnerName(e.owner.get()), ex.what());
                } catch (...) {
                    Log::Errorf("routine of {} failed: unknown error", OwnerName(e.owner.get()));
                }
            }
            // running_ is null again by now, so Kill really frees the frame instead of only
            // marking it.
            Kill(e);
        } else if (e.dead) {
            Kill(e);  // stopped itself while running
        }
    }
    // Sweep, keeping the order of the rest.
    size_t w = 0;
    // Runs to the current size, not n, so routines started during the pass are kept: A (dead), B,
    // C (dead), D becomes B, D with w = 2.
    for (size_t r = 0; r < entries_.size(); ++r) {
        if (entries_[r]->dead) spare_.push_back(std::move(entries_[r]));
        else entries_[w++] = std::move(entries_[r]);
    }
    entries_.resize(w);
    ticking_ = false;
}

}  // namespace engine
