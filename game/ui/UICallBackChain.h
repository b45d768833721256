// A chain of window callbacks that run in the order they were added.
#pragma once
#include <iterator>
#include <vector>

#include "game/ui/UICallBack.h"

namespace game {

// Runs its callbacks in order; an exception stops the chain and reaches the caller.
class UICallBackChain {
public:
    void Add(const UICallBack& cb) {
        if (cb) list_.push_back(cb);
    }
    // Removes the last added copy of `cb`; false when it was not in the chain.
    bool Remove(const UICallBack& cb) {
        for (auto it = list_.rbegin(); it != list_.rend(); ++it)
            if (*it == cb) {
                list_.erase(std::next(it).base());
                return true;
            }
        return false;
    }
    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    void operator()(UIWindowBase* ui, const UIArgs& objs) const {
        auto copy = list_;  // a callback may change the chain
        for (auto& cb : copy) cb(ui, objs);
    }

private:
    std::vector<UICallBack> list_;
};

}  // namespace game
