// One balloon on the darts disk: its picture, its size (1 big .. 3 small, the smaller the more points) and
// its pop animation; the hit area beside it on the same object.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class Ballon : public engine::Behaviour {
public:
    int size = 1;
    int color = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> ani;

    // Size 1, 2 or 3 at scale 1.0, 0.8 or 0.6; sprite "ballon{color}"; not popping; hittable.
    void Init(int size, int color);
    // Starts the pop and takes the balloon out of reach of further darts.
    void Pop();
    bool IsPopping() const { return popping_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    bool popping_ = false;
};

}  // namespace game
