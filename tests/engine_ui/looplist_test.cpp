// The recycling list: only rows in view exist, rows go back through the callback, refill and scroll to a row.
#include "engine/ui/LoopList.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine_ui/UiFixture.h"

using namespace engine;

namespace {

class LoopListTest : public lktest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // 800 units of view, rows 100 tall with 10 spacing.
        view = MakeImage("View", canvas, {540, 960}, {600, 800});
        GameObject* content = view->CreateChild("Content");
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        list = view->AddComponent<LoopList>();
        list->spacing = 10;
        list->InitListView(
            100, [this](LoopList&, int index) { return Provide(index); },
            [this](LoopList&, GameObject* row, int index) {
                returned.push_back(index);
                row->SetActive(false);
                pool.push_back(row);
            });
        Step();
    }
    GameObject* Provide(int index) {
        provided.push_back(index);
        GameObject* row;
        if (!pool.empty()) {
            row = pool.back();
            pool.pop_back();
        } else {
            row = engine.scene().CreateObject("Row");
            row->AddComponent<Image>();
            ++built;
        }
        row->rect().sizeDelta = {500, 100};
        row->setName("Row" + std::to_string(index));
        return row;
    }
    std::set<int> Shown() const {
        auto v = list->ShownIndices();
        return {v.begin(), v.end()};
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    LoopList* list = nullptr;
    std::vector<GameObject*> pool;
    std::vector<int> provided, returned;
    int built = 0;
};

TEST_F(LoopListTest, ShowsOnlyRowsInViewAndSizesContent) {
    // 800 / 110 -> rows 0..7 visible, plus one buffer row below.
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NEAR(list->ContentLength(), 100 * 110 - 10, 0.01f);
    EXPECT_EQ(list->ShownItem(3)->name(), "Row3");
    // Row 3 sits 330 units below the view's top edge.
    Rect viewRect = view->rect().WorldRect();
    EXPECT_NEAR(list->ShownItem(3)->rect().WorldRect().max().y, viewRect.max().y - 330, 0.01f);
    EXPECT_EQ(list->ShownItem(20), nullptr);
}

TEST_F(LoopListTest, DragRecyclesRowsThroughTheCallbacks) {
    Drag({540, 700}, {540, 1300}, 12);
    Step(120);
    std::set<int> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(*shown.begin(), 3);
    EXPECT_FALSE(returned.empty());
    // Rows were reused, not built anew for every index.
    EXPECT_LE(built, 12);
    EXPECT_GT(provided.size(), 9u);
    // Every row in view is placed where its index says.
    float top = view->rect().WorldRect().max().y;
    float offset = list->ScrollOffset();
    for (int i : shown)
        EXPECT_NEAR(list->ShownItem(i)->rect().WorldRect().max().y, top + offset - i * 110, 0.05f) << i;
}

TEST_F(LoopListTest, RefillScrollToAndCountChanges) {
    list->RefillFromIndex(50);
    EXPECT_NEAR(list->ScrollOffset(), 50 * 110, 0.01f);
    EXPECT_TRUE(Shown().count(50));
    EXPECT_FALSE(Shown().count(0));

    list->ScrollToIndex(10, 0.5f);
    Step(15);  // halfway through, still moving
    EXPECT_TRUE(list->isScrollingToIndex());
    EXPECT_GT(list->ScrollOffset(), 10 * 110);
    Step(30);
    EXPECT_FALSE(list->isScrollingToIndex());
    EXPECT_NEAR(list->ScrollOffset(), 10 * 110, 0.01f);

    // Scrolling to the last row stops where the list ends.
    list->ScrollToIndex(99, 0);
    EXPECT_NEAR(list->ScrollOffset(), list->ContentLength() - 800, 0.01f);

    // Shrinking the list keeps the place when it can and returns rows that no longer exist.
    list->SetListItemCount(5, false);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_NEAR(list->ScrollOffset(), 0, 0.01f);
    list->SetListItemCount(0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(LoopListTest, ASecondInitReturnsTheShownRowsToTheFirstProvider) {
    std::vector<int> secondReturned;
    size_t shownBefore = Shown().size();
    returned.clear();
    list->InitListView(
        3, [this](LoopList&, int index) { return Provide(index); },
        [&](LoopList&, GameObject* row, int index) {
            secondReturned.push_back(index);
            row->SetActive(false);
        });
    EXPECT_EQ(returned.size(), shownBefore);  // the first list's rows went back to its own pool
    EXPECT_TRUE(secondReturned.empty());
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
}

TEST_F(LoopListTest, HorizontalListRunsLeftToRight) {
    GameObject* strip = MakeImage("Strip", canvas, {540, 300}, {600, 200});
    GameObject* content = strip->CreateChild("Content");
    auto* sr = strip->AddComponent<ScrollRect>();
    sr->content = content;
    sr->horizontal = true;
    sr->vertical = false;
    auto* h = strip->AddComponent<LoopList>();
    h->InitListView(50, [this](LoopList&, int) {
        GameObject* row = engine.scene().CreateObject("Cell");
        row->AddComponent<Image>();
        row->rect().sizeDelta = {200, 180};
        return row;
    });
    Step();
    EXPECT_EQ(h->ShownIndices(),
              (std::vector<int>{0, 1, 2, 3, 4}));  // three in view, one touching the edge, one spare
    float left = strip->rect().WorldRect().x;
    EXPECT_NEAR(h->ShownItem(1)->rect().WorldRect().x, left + 200, 0.01f);
    Drag({800, 300}, {300, 300}, 10);  // finger to the left shows what is to the right
    Step(120);
    EXPECT_GT(h->ScrollOffset(), 300);
    EXPECT_EQ(h->ShownItem(0), nullptr);
    h->ScrollToIndex(49, 0);
    EXPECT_NEAR(h->ScrollOffset(), 50 * 200 - 600, 0.01f);
}

}  // namespace
