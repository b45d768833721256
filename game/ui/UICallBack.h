// Window callbacks (window, argument array) and chains of them that run in the order they were added.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class UIWindowBase;

// Arguments handed through open/close calls to the window and to listeners.
using UIArgs = std::vector<std::any>;

// A copyable callback with identity: copies compare equal, so a listener can be removed again.
class UICallBack {
public:
    using Fn = std::function<void(UIWindowBase*, const UIArgs&)>;
    UICallBack() = default;
    UICallBack(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, UIWindowBase*, const UIArgs&> &&
                                                !std::is_same_v<std::decay_t<F>, UICallBack>>>
    UICallBack(F fn) : fn_(std::make_shared<Fn>(std::move(fn))) {}

    explicit operator bool() const { return fn_ && *fn_; }
    void operator()(UIWindowBase* ui, const UIArgs& objs) const {
        if (*this) (*fn_)(ui, objs);
    }
    bool operator==(const UICallBack& other) const { return fn_ == other.fn_; }

private:
    std::shared_ptr<Fn> fn_;
};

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
