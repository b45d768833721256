// Balloon set-up and pop. A popping balloon no longer counts for darts: two darts landing on it before it is
// gone would otherwise both score, and its hide timer would run twice.
#include "game/minigames/darts/Ballon.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace game {

LK_REGISTER_COMPONENT(Ballon);

namespace {
constexpr float kScale[3] = {1.0f, 0.8f, 0.6f};
}

void Ballon::Awake() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    if (!ani) ani = gameObject()->GetComponent<engine::Animator>();
}

void Ballon::Init(int s, int c) {
    size = s < 1 ? 1 : s > 3 ? 3 : s;
    color = c;
    float k = kScale[size - 1];
    rect().localScale = {k, k, 1};
    popping_ = false;
    if (engine::Animator* a = ani.get()) a->SetBool("pop", false);
    if (engine::Image* img = image.get()) img->SetSpriteByName("ballon" + std::to_string(c));
    if (auto* hit = gameObject()->GetComponent<engine::Collider2D>()) hit->setEnabled(true);
}

void Ballon::Pop() {
    popping_ = true;
    if (engine::Animator* a = ani.get()) a->SetBool("pop", true);
    if (auto* hit = gameObject()->GetComponent<engine::Collider2D>()) hit->setEnabled(false);
}

void Ballon::Read(const engine::Json&, engine::TemplateContext&) {}

}  // namespace game
