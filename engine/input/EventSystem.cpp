// Pointer state machine and handler delivery up the parent chain.
#include "engine/input/EventSystem.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/TextInputTarget.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Collects pointer, scroll, text and key input in a queue and delivers it to components when
// Process runs in the engine's input phase. Pointer events go through HandleDown, HandleMove and
// HandleUp, which keep one Pointer per id and fix the click and drag targets at the press.
// RaycastTop picks the object under a point, and FindHandler climbs from it to the nearest parent
// that handles the event. Text and keys skip the raycast and go to the selected object.
LK_REGISTER_COMPONENT(EventSystem);

namespace {
// Enabled systems, latest last: Current() returns the back, so disabling that one makes the one
// enabled before it current again.
std::vector<EventSystem*> g_systems;

bool Receives(Component* c) {
    if (c->IsDestroying()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
}

// The first handler of kind I on `from` or above it.
template <class I>
I* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    // An inactive object is passed over but the climb goes on. owner is written on both outcomes,
    // so callers may test it alone.
    for (GameObject* g = from; g; g = g->parent()) {
        if (!g->activeInHierarchy()) continue;
        for (auto& c : g->components())
            if (auto* h = dynamic_cast<I*>(c.get()); h && Receives(c.get())) {
                if (owner) *owner = g;
                return h;
            }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

// The handler of kind I on exactly this object.
template <class I>
I* HandlerOn(GameObject* g) {
    // No climbing here: this serves targets already chosen, and accepts null so callers can pass
    // an empty target straight in.
    if (!g || !g->activeInHierarchy()) return nullptr;
    for (auto& c : g->components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && Receives(c.get())) return h;
    return nullptr;
}

// A std::exception from a handler is logged and goes no further, so the caller still finishes its
// state changes and the rest of the queue is delivered.
template <class F>
void Guard(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("event {}: {}", what, e.what());
    }
}
}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() { std::erase(g_systems, this); }

EventSystem* EventSystem::Current() { return g_systems.empty() ? nullptr : g_systems.back(); }

void EventSystem::OnEnable() {
    g_systems.push_back(this);
    if (Engine* e = Engine::Current())
        hookId_ = e->AddHook(FramePhase::Input, "EventSystem", [this] { Process(); });
}

void EventSystem::OnDisable() {
    std::erase(g_systems, this);
    if (hookId_)
        if (Engine* e = Engine::Current()) e->RemoveHook(hookId_);
    hookId_ = 0;
    // Unfinished presses are dropped without an up or end-drag call, and undelivered input is
    // lost.
    queue_.clear();
    pointers_.clear();
}

void EventSystem::PointerDown(int id, Vec2 p) { Queue({Kind::Down, id, p, {}, {}, 0}); }
void EventSystem::PointerMove(int id, Vec2 p) { Queue({Kind::Move, id, p, {}, {}, 0}); }
void EventSystem::PointerUp(int id, Vec2 p) { Queue({Kind::Up, id, p, {}, {}, 0}); }
void EventSystem::Scroll(Vec2 p, Vec2 d) { Queue({Kind::Scroll, 0, p, d, {}, 0}); }
void EventSystem::TextInput(std::string t) { Queue({Kind::Text, 0, {}, {}, std::move(t), 0}); }
void EventSystem::TextComposition(std::string t, int cursor) { Queue({Kind::Compose, 0, {}, {}, std::move(t), cursor}); }
void EventSystem::KeyDown(int key) { Queue({Kind::Key, 0, {}, {}, {}, key}); }

std::function<void(const EventSystem::Pending&)>& EventSystem::InputWatcher() {
    static std::function<void(const Pending&)> watcher;
    return watcher;
}

void EventSystem::Queue(Pending event) {
    // The watcher runs when input is queued, not when it is delivered, and before the move below
    // takes the event's text.
    if (InputWatcher()) InputWatcher()(event);
    queue_.push_back(std::move(event));
}

void EventSystem::Process() {
    // Taking the queue first means input that a handler queues waits for the next Process instead
    // of growing the list being walked.
    auto queue = std::move(queue_);
    queue_.clear();
    for (auto& ev : queue) {
        switch (ev.kind) {
            case Kind::Down:
                HandleDown(ev.id, ev.pos);
                break;
            case Kind::Move:
                HandleMove(ev.id, ev.pos);
                break;
            case Kind::Up:
                HandleUp(ev.id, ev.pos);
                break;
            case Kind::Scroll:
                HandleScroll(ev.pos, ev.delta);
                break;
            case Kind::Text:
                // The selection is looked up for each event, so a press earlier in the same batch
                // already redirects the text after it.
                if (auto* t = HandlerOn<ITextInputTarget>(selected_.get()))
                    Guard("text", [&] { t->OnTextInput(ev.text); });
                break;
            case Kind::Compose:
                if (auto* t = HandlerOn<ITextInputTarget>(selected_.get()))
                    Guard("composition", [&] { t->OnTextComposition(ev.text, ev.value); });
                break;
            case Kind::Key:
                if (auto* t = HandlerOn<ITextInputTarget>(selected_.get()))
                    Guard("key", [&] { t->OnKeyDown(ev.value); });
                break;
        }
    }
}

GameObject* EventSystem::RaycastTop(Vec2 p) const {
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) return nullptr;
    UIDrawList list;
    // The draw list is rebuilt for each raycast, so a hit reflects what earlier handlers in the
    // same batch changed.
    list.Build(*scene);
    return list.Raycast(p);
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

bool EventSystem::IsPointerDown(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return p.down;
    return false;
}

bool EventSystem::IsDragging(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return p.down && p.data.dragging;
    return false;
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Switched before the callback, so OnFocusLost already sees the new selection.
    selected_ = object;
    if (auto* t = HandlerOn<ITextInputTarget>(old)) Guard("focus lost", [&] { t->OnFocusLost(); });
}

void EventSystem::HandleDown(int id, Vec2 pos) {
    Pointer& p = PointerFor(id);
    if (p.down) HandleUp(id, p.last);  // a lost release: finish the old press first
    GameObject* hit = RaycastTop(pos);
    // Pressing the selected object or something below it keeps the selection; pressing elsewhere,
    // or nothing, clears it.
    if (selected_ && !(hit && (hit == selected_.get() || hit->IsChildOf(selected_.get()))))
        SetSelected(nullptr);
    p.down = true;
    p.eligibleForClick = true;
    p.last = pos;
    p.data = {};
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = pos;
    GameObject* downOwner = nullptr;
    GameObject* clickOwner = nullptr;
    GameObject* dragOwner = nullptr;
    // The three owners may differ: for a button inside a draggable list, the button can take the
    // press and click while the list takes the drag.
    IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &downOwner);
    FindHandler<IPointerClickHandler>(hit, &clickOwner);
    FindHandler<IDragHandler>(hit, &dragOwner);
    // The fallback matters for objects that only handle clicks: without it pointerPress would be
    // null and a drag by a parent could not cancel their click.
    p.data.pointerPress = downOwner ? downOwner : clickOwner;
    p.clickTarget = clickOwner;
    p.dragTarget = dragOwner;
    if (down) Guard("pointer down", [&] { down->OnPointerDown(p.data); });
}

void EventSystem::HandleMove(int id, Vec2 pos) {
    Pointer& p = PointerFor(id);
    p.data.delta = pos - p.last;
    p.data.position = pos;
    p.last = pos;
    if (!p.down) return;
    GameObject* dragGo = p.dragTarget.get();
    if (!dragGo) return;
    // Distance is measured from the press point, not summed over moves. With a threshold of 10, a
    // press at (0,0) moved to (6,0) does nothing; going on to (6,8) starts the drag, and that same
    // move also sends OnDrag with delta (0,8).
    if (!p.data.dragging && Vec2::Distance(pos, p.data.pressPosition) >= dragThreshold) {
        p.data.dragging = true;
        if (auto* b = HandlerOn<IBeginDragHandler>(dragGo))
            Guard("begin drag", [&] { b->OnBeginDrag(p.data); });
    }
    if (!p.data.dragging) return;
    if (GameObject* press = p.data.pointerPress.get(); press && press != dragGo) {
        // The drag takes the gesture over: the pressed button lets go and will not click.
        if (auto* up = HandlerOn<IPointerUpHandler>(press))
            Guard("pointer up", [&] { up->OnPointerUp(p.data); });
        // Cleared so that HandleUp does not send a second pointer up. When one object takes both
        // press and drag, this block is skipped and it can still be clicked.
        p.data.pointerPress = nullptr;
        p.eligibleForClick = false;
    }
    // Read again because the callbacks above may have removed the target.
    if (p.dragTarget)
        if (auto* d = HandlerOn<IDragHandler>(p.dragTarget.get())) Guard("drag", [&] { d->OnDrag(p.data); });
}

void EventSystem::HandleUp(int id, Vec2 pos) {
    Pointer& p = PointerFor(id);
    if (!p.down) return;
    // A release at a new position counts as a move first, so one long jump can still start a drag
    // and cancel the click.
    if (pos != p.last) HandleMove(id, pos);
    p.data.position = pos;
    if (GameObject* press = p.data.pointerPress.get())
        if (auto* up = HandlerOn<IPointerUpHandler>(press))
            Guard("pointer up", [&] { up->OnPointerUp(p.data); });
    if (p.eligibleForClick && p.clickTarget) {
        GameObject* owner = nullptr;
        // The click needs the release to resolve to the same owner as the press; the exact child
        // hit may differ.
        IPointerClickHandler* click = FindHandler<IPointerClickHandler>(RaycastTop(pos), &owner);
        if (click && owner == p.clickTarget.get()) Guard("click", [&] { click->OnPointerClick(p.data); });
    }
    if (p.data.dragging && p.dragTarget)
        if (auto* e = HandlerOn<IEndDragHandler>(p.dragTarget.get()))
            Guard("end drag", [&] { e->OnEndDrag(p.data); });
    // State is reset after the callbacks, so the up, click and end-drag handlers, called in that
    // order, still see the pointer as down and the dragging flag as it was.
    p.down = false;
    p.data.dragging = false;
    p.data.pointerPress = nullptr;
    p.clickTarget = nullptr;
    p.dragTarget = nullptr;
}

void EventSystem::HandleScroll(Vec2 pos, Vec2 delta) {
    IScrollHandler* h = FindHandler<IScrollHandler>(RaycastTop(pos));
    if (!h) return;
    PointerEventData d;
    d.position = pos;
    d.delta = delta;
    Guard("scroll", [&] { h->OnScroll(d); });
}

void EventSystem::Read(const Json& f, TemplateContext&) { uijson::Get(f, "dragThreshold", dragThreshold); }

}  // namespace engine
