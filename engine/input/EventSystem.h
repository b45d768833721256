// Turns pointer input into UI events: raycast to the topmost hit-testable graphic, down/up/click, drag
// threshold, begin-drag/drag/end-drag, scroll; keeps the keyboard focus for text input.
//
// Input arrives in canvas units (mouse and touch are converted by the platform layer; tests call the
// Pointer* methods directly) and is handled in the frame's input phase. Each event goes to the first
// handler walking up the parent chain from the hit graphic. When a drag starts on something other than
// the pressed object (a list under a button), the press ends without a click.
//
// Template fields: "dragThreshold" (canvas units, default 20).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class UIDrawList;

class EventSystem : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* Current();

    float dragThreshold = 20;

    void PointerDown(int pointerId, Vec2 canvasPos);
    void PointerMove(int pointerId, Vec2 canvasPos);
    void PointerUp(int pointerId, Vec2 canvasPos);
    void Scroll(Vec2 canvasPos, Vec2 delta);
    void TextInput(std::string utf8);
    void TextComposition(std::string utf8, int cursor);
    void KeyDown(int key);

    // Sees every input as it is queued, whoever sends it (the window's pump, a QA script): a session
    // recording keeps them. One watcher at a time; empty = none.
    enum class Kind { Down, Move, Up, Scroll, Text, Compose, Key };
    struct Pending {
        Kind kind;
        int id = 0;
        Vec2 pos, delta;
        std::string text;
        int value = 0;
    };
    static std::function<void(const Pending&)>& InputWatcher();

    // Handles everything queued so far (the input phase calls it).
    void Process();

    // The topmost hit-testable object at a point (builds a fresh draw list).
    GameObject* RaycastTop(Vec2 canvasPos) const;
    bool IsPointerDown(int pointerId = 0) const;
    bool IsDragging(int pointerId = 0) const;

    // Keyboard focus (an object with an ITextInputTarget). Changing it tells the old target.
    GameObject* selected() const { return selected_.get(); }
    void SetSelected(GameObject* object);

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Queue(Pending event);
    struct Pointer {
        int id = 0;
        bool down = false;
        bool eligibleForClick = false;
        Vec2 last;
        PointerEventData data;
        Ref<GameObject> clickTarget, dragTarget;
    };
    Pointer& PointerFor(int id);
    void HandleDown(int id, Vec2 pos);
    void HandleMove(int id, Vec2 pos);
    void HandleUp(int id, Vec2 pos);
    void HandleScroll(Vec2 pos, Vec2 delta);

    std::vector<Pending> queue_;
    std::vector<Pointer> pointers_;
    Ref<GameObject> selected_;
    int hookId_ = 0;
};

}  // namespace engine
