// Weak handle to a scene object or component; reads as null once the target is destroyed.
#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Pairs a raw pointer with a weak reference to the target's lifetime token. Once the object
// releases its token, get returns null without touching the target. The handle owns nothing and
// checks again on each access.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target) life_ = static_cast<const Object*>(target)->life_;
        else life_.reset();
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    // Needs a live target, so test the handle first.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Handles whose targets have died compare equal to each other and to null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    // Lets the converting constructor read the private members of Ref<U>.
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
