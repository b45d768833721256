// Guarded, removal-safe callback chain.
#include "game/core/CallbackChain.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace game {

// Keeps callbacks in the order added and lets them add, remove or clear entries, or start a nested
// run, while a run is in progress. During a run entries are only marked as removed; depth_ counts
// the nesting, and the outermost Invoke erases the marked ones at its end. Until then empty and
// size leave them out.
int CallbackChain::Add(std::string name, CallBack callBack) {
    int id = nextId_++;
    entries_.push_back({id, std::move(name), std::move(callBack)});
    return id;
}

void CallbackChain::Remove(int id) {
    for (auto& e : entries_)
        if (e.id == id) e.removed = true;
    // Erasing during a run would shift later entries under Invoke's index, and one would be
    // skipped.
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void CallbackChain::Invoke() {
    ++depth_;
    // Fixed before the loop: with 3 entries, a fourth added by the second callback is not reached
    // by this loop.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || !entries_[i].fn) continue;
        CallBack fn = entries_[i].fn;  // the callback may add entries and move the vector
        try {
            fn();
        } catch (const std::exception& e) {
            engine::Log::Errorf("{} {}: {}", name_, entries_[i].name, e.what());
        } catch (...) {
            engine::Log::Errorf("{} {}: unknown error", name_, entries_[i].name);
        }
    }
    if (--depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

bool CallbackChain::empty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
}

size_t CallbackChain::size() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
}

void CallbackChain::Clear() {
    for (auto& e : entries_) e.removed = true;
    if (depth_ == 0) entries_.clear();
}

}  // namespace game
