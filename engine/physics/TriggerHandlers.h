// What behaviours implement to hear that a moving hit area has started to touch another one.
#pragma once

namespace engine {

class Collider2D;

class ITriggerEnter2DHandler {
public:
    virtual ~ITriggerEnter2DHandler() = default;
    // Called on every active behaviour of both objects: `other` is the area of the other object.
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace engine
