// Raycast priority: a graphic that asks for a tap takes the pointer from the pictures its raycaster draws over
// it, but not from another raycaster's canvases (a window over the room).
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace {

using namespace engine;

class RaycastPriorityTest : public lktest::UiFixture {
protected:
    // A nested canvas drawn at `order`, optionally with its own raycaster, holding one image at the centre.
    GameObject* Layer(const char* name, int order, bool ownRaycaster, Vec2 size, int priority) {
        events->RaycastTop({0, 0});  // lays the root canvas over the screen before anything is placed on it
        GameObject* layer = canvas->CreateChild(name);
        layer->rect().anchorMin = {0, 0};
        layer->rect().anchorMax = {1, 1};
        layer->rect().sizeDelta = {0, 0};
        layer->rect().anchoredPosition = {0, 0, 0};
        auto* c = layer->AddComponent<Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = order;
        if (ownRaycaster) layer->AddComponent<GraphicRaycaster>();
        GameObject* img = MakeImage(std::string(name) + "Image", layer, {540, 960}, size);
        img->GetComponent<Image>()->raycastPriority = priority;
        return img;
    }
};

TEST_F(RaycastPriorityTest, TheHighestPriorityOfOneRaycasterTakesThePointer) {
    struct Case {
        const char* what;
        int targetPriority, coverPriority;
        bool coverHasOwnRaycaster;
        const char* hits;
    } cases[] = {
        {"plain pictures: the one on top", 0, 0, false, "CoverImage"},
        {"a tap target under a marker of its room", 2, 0, false, "TargetImage"},
        {"a smaller target over a larger one keeps the tap", 1, 2, false, "CoverImage"},
        {"equal priorities: the one on top", 2, 2, false, "CoverImage"},
        {"a window of another raycaster over the room", 2, 0, true, "CoverImage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* target = Layer("Target", -60, false, {100, 100}, c.targetPriority);
        GameObject* cover = Layer("Cover", -10, c.coverHasOwnRaycaster, {300, 300}, c.coverPriority);
        Step();
        GameObject* hit = events->RaycastTop({540, 960});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.hits);
        // Beside the target only the cover is there.
        GameObject* beside = events->RaycastTop({540 + 120, 960});
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(beside->name(), "CoverImage");
        Scene::Destroy(target->parent());
        Scene::Destroy(cover->parent());
        Step();
    }
}

TEST_F(RaycastPriorityTest, AWindowBetweenStopsTheSearchAndTheClickGoesToTheTarget) {
    GameObject* target = Layer("Target", -60, false, {100, 100}, 3);
    Layer("Window", -30, true, {300, 300}, 0);
    Layer("Marker", -10, false, {300, 300}, 0);
    Step();
    // The marker is the room's and on top, but the window of another raycaster lies between it and the target.
    EXPECT_EQ(events->RaycastTop({540, 960})->name(), "MarkerImage");

    // With the window gone, a real tap reaches the target's button through the marker.
    Scene::Destroy(canvas->FindChild("Window"));
    int clicks = 0;
    target->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    Step();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
