// A pool of plain (non-scene) objects: one stack per type.
#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "game/ui/IHeapObjectInterface.h"

namespace game {

template <class T>
class HeapObjectPool {
public:
    // The top of the stack, or a new T (OnInit on a new one); OnPup either way.
    static std::unique_ptr<T> Pop() {
        std::unique_ptr<T> obj;
        if (!stack_.empty()) {
            obj = std::move(stack_.back());
            stack_.pop_back();
        } else {
            obj = std::make_unique<T>();
            if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) obj->OnInit();
        }
        if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) obj->OnPup();
        return obj;
    }
    static void Push(std::unique_ptr<T> obj) {
        if (!obj) return;
        if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) obj->OnPush();
        stack_.push_back(std::move(obj));
    }
    static size_t GetCount() { return stack_.size(); }
    static void Clear() { stack_.clear(); }

private:
    static inline std::vector<std::unique_ptr<T>> stack_;
};

}  // namespace game
