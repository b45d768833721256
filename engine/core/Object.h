// Base of everything that lives in the scene: carries the lifetime token that Ref<T> handles watch.
#pragma once
#include <memory>

namespace engine {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once Destroy was called (the object goes away at the end of the frame).
    bool IsDestroying() const { return destroying_; }

protected:
    // Called by the scene right before deletion: every Ref to this object reads as null from now on.
    void EndLife() { life_.reset(); }

private:
    template <class T>
    friend class Ref;
    friend class Scene;
    friend class GameObject;
    std::shared_ptr<char> life_;
    bool destroying_ = false;
};

}  // namespace engine
