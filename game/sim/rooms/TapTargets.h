// How firmly the things in the rooms that ask for a tap hold the pointer: above the room's own pictures and
// markers (priority 0) wherever they are drawn, and the smaller of two overlapping ones first, so that no
// target hides another one's middle.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class TapTargets {
public:
    static constexpr int kArea = 1;     // a ripe plot's wide reach
    static constexpr int kPerson = 2;   // a slacking staff member, a visitor
    static constexpr int kBubble = 3;   // a table's bill and dirty marks, the chef's offer
    static constexpr int kRubbish = 4;  // a small piece on the floor, under tables and feet

    // Gives every graphic under `root` (inactive ones too) that priority.
    static void Mark(engine::GameObject* root, int priority);
};

}  // namespace game
