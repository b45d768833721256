// A window callback (window, argument array) that can be removed again from the list it was added to.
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

}  // namespace game
