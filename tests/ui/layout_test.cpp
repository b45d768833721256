// Layout helpers: typed child lookup, safe-area offsets, drag routing and the row click of ScrollHelper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "game/ui/GUtil.h"
#include "game/ui/ScrollHelper.h"
#include "game/ui/UIAdapt.h"
#include "game/ui/UIExpand.h"
#include "game/ui/UIStrench.h"

using namespace game;
using engine::GameObject;
using engine::LogCapture;
using engine::PointerEventData;

namespace {

// Checks small UI helpers on object trees built in code: component lookup, screen-edge offsets,
// drag routing, a folding panel and sprite lookup. Where time matters it is advanced with
// eng.Step, so tap limits and panel movement are tested with fixed frame times. UIAdapt and GUtil
// keep static state, so their tests reset it before and after use. Marker is an empty component to
// look up.
class Marker : public engine::Behaviour {};

TEST(UIExpandTest, FindLogsMissingSourceChildAndComponent) {
    engine::Engine eng;
    GameObject* root = eng.scene().CreateObject("PanelMenu");
    GameObject* list = root->CreateChild("Body")->CreateChild("List");
    list->AddComponent<Marker>();
    // The lookup accepts either the object or its rect as the starting point, and both must lead
    // to the same component.
    EXPECT_EQ(UIExpand::Find<Marker>(root, "Body/List"), list->GetComponent<Marker>());
    EXPECT_EQ(UIExpand::Find<Marker>(&root->rect(), "Body/List"), list->GetComponent<Marker>());
    EXPECT_EQ(UIExpand::FindSceneObject(root, "Body"), root->FindChild("Body"));

    LogCapture log;
    // The cast tells the compiler which kind of source is meant, as a bare nullptr has no type to
    // choose by.
    EXPECT_EQ(UIExpand::Find<Marker>(static_cast<GameObject*>(nullptr), "Body"), nullptr);
    EXPECT_EQ(UIExpand::Find<Marker>(root, "Body/Nope"), nullptr);
    // Body exists but carries no Marker, so this takes a different path, with a different message,
    // than the missing child above.
    EXPECT_EQ(UIExpand::Find<Marker>(root, "Body"), nullptr);
    EXPECT_TRUE(log.Contains("soure is null"));
    EXPECT_TRUE(log.Contains("未在 PanelMenu 下找到 Body/Nope"));
    EXPECT_TRUE(log.Contains("未在 Body 中获取到 Marker 类型组件"));
    // Failed lookups return null and are logged below error level.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(UIAdaptTest, OffsetsComeFromTheSceneOnceAndMoveOrGrowByType) {
    UIAdapt::ResetOffsets();
    int asked = 0;
    // Counts its calls to show that the offset is fetched once and then kept for all four cases.
    UIAdapt::cutoutHeight = [&] {
        ++asked;
        return 60.f;
    };
    UIAdapt::virtualHomeButtonHeight = [] { return 90.f; };
    struct Case {
        UIAdaptType type;
        engine::Vec3 pos;
        engine::Vec2 size;
    };
    // Each case starts at y 20 and height 100. The top offset of 60 gives 20 - 60 = -40 or 100 +
    // 60 = 160, and the bottom offset of 90 gives 20 + 90 = 110 or 100 + 90 = 190. Everything else
    // stays unchanged.
    const Case cases[] = {
        {UIAdaptType::TopPos, {10, -40, 3}, {200, 100}},
        {UIAdaptType::TopSize, {10, 20, 3}, {200, 160}},
        {UIAdaptType::ButtomPos, {10, 110, 3}, {200, 100}},
        {UIAdaptType::ButtomSize, {10, 20, 3}, {200, 190}},
    };
    for (const Case& c : cases) {
        GameObject go("Bar");  // not in a scene: Awake does not run, OnAdapt is called by hand
        go.rect().anchoredPosition = {10, 20, 3};
        go.rect().sizeDelta = {200, 100};
        auto* adapt = go.AddComponent<UIAdapt>();
        adapt->adaptType = c.type;
        adapt->OnAdapt();
        EXPECT_EQ(go.rect().anchoredPosition, c.pos) << static_cast<int>(c.type);
        EXPECT_EQ(go.rect().sizeDelta, c.size) << static_cast<int>(c.type);
    }
    EXPECT_EQ(asked, 1);
    // The function captured a local counter by reference, so it has to be removed before the test
    // ends.
    UIAdapt::cutoutHeight = nullptr;
    UIAdapt::virtualHomeButtonHeight = nullptr;
    UIAdapt::ResetOffsets();
}

// Records which drags reach it.
class DragSink : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Borrowed from the fixture; it must be set before the first drag arrives.
    std::vector<std::string>* out = nullptr;
    std::string id;
    void OnBeginDrag(PointerEventData&) override { out->push_back(id + ":begin"); }
    void OnDrag(PointerEventData&) override { out->push_back(id + ":drag"); }
    void OnEndDrag(PointerEventData&) override { out->push_back(id + ":end"); }
};

// Builds Outer > Inner > Row with the helper on the row. Both views get a sink writing to the same
// list, so a test sees which view was told and in what order.
class ScrollHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* outer = eng.scene().CreateObject("Outer");
        GameObject* inner = outer->CreateChild("Inner");
        GameObject* row = inner->CreateChild("Row");
        for (auto [go, id] : {std::pair{outer, "outer"}, std::pair{inner, "inner"}}) {
            auto* s = go->AddComponent<DragSink>();
            s->out = &heard;
            s->id = id;
        }
        helper = row->AddComponent<ScrollHelper>();
        helper->content = inner;
        helper->scrollRect = outer;
        helper->onRowClick = [this] { ++clicks; };
    }
    engine::Engine eng;
    ScrollHelper* helper = nullptr;
    std::vector<std::string> heard;
    int clicks = 0;
};

TEST_F(ScrollHelperTest, SidewaysMovementFromDisOffsetOnGoesToTheOuterView) {
    // The limit of 5 is inclusive and ignores the sign: 4.9 stays with the inner view, while 5 and
    // -5 go to the outer one. The vertical part is 30 throughout, larger than any sideways value,
    // so the choice does not depend on which axis dominates.
    const std::pair<float, const char*> cases[] = {{0, "inner"}, {4.9f, "inner"}, {-4.9f, "inner"},
                                                   {5, "outer"}, {-5, "outer"},   {12, "outer"}};
    for (auto [dx, expected] : cases) {
        heard.clear();
        PointerEventData e;
        e.delta = {dx, 30};
        helper->OnBeginDrag(e);
        helper->OnDrag(e);
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(expected) + ":begin",
                                                   std::string(expected) + ":drag"}))
            << dx;
    }
    // The end of a drag goes to both views, inner first, although the last case above was routed
    // to the outer one alone.
    heard.clear();
    PointerEventData e;
    helper->OnEndDrag(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"inner:end", "outer:end"}));
}

TEST_F(ScrollHelperTest, RowClickNeedsAQuickTapInPlace) {
    PointerEventData e;
    e.position = {100, 200};
    helper->OnPointerDown(e);
    // A tap of 0.1 s counts and one of 0.25 s does not, so the time limit lies between the two.
    eng.Step(0.1f);
    helper->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);

    helper->OnPointerDown(e);
    eng.Step(0.25f);
    helper->OnPointerClick(e);  // too late
    EXPECT_EQ(clicks, 1);

    // No frame passes before this click, so only the movement can be the reason for refusing it.
    helper->OnPointerDown(e);
    e.position = {101, 200};  // moved a whole unit
    helper->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
}

TEST(UIStrenchTest, TwoPressesBringThePanelAndTheArrowBack) {
    engine::Engine eng;
    GameObject* panel = eng.scene().CreateObject("Panel");
    panel->rect().sizeDelta = {409, 158};
    GameObject* arrow = panel->CreateChild("Arrow");
    auto* strench = panel->AddComponent<UIStrench>();
    strench->rect = panel;
    strench->narrow = arrow;

    // The first press folds the panel from 409 to 136 wide and mirrors the arrow; the height stays
    // at 158.
    strench->Btn_Arrow();
    EXPECT_FALSE(strench->isOn);
    EXPECT_EQ(arrow->rect().localScale, engine::Vec3(-1, 1, 1));
    for (int i = 0; i < 10; ++i) eng.Step(0.02f);
    EXPECT_GT(panel->rect().sizeDelta.x, 136);  // still moving at 0.2 s
    // Six more frames make 0.32 s in all. The exact comparison needs the movement to finish on its
    // target rather than close to it.
    for (int i = 0; i < 6; ++i) eng.Step(0.02f);
    EXPECT_EQ(panel->rect().sizeDelta, engine::Vec2(136, 158));

    strench->Btn_Arrow();
    // Sixteen frames are the same 0.32 s that the first direction was given.
    for (int i = 0; i < 16; ++i) eng.Step(0.02f);
    EXPECT_TRUE(strench->isOn);
    EXPECT_EQ(panel->rect().sizeDelta, engine::Vec2(409, 158));
    EXPECT_EQ(arrow->rect().localScale, engine::Vec3(1, 1, 1));
}

TEST(GUtilTest, SpritesComeFromTheImageAtlasAndMissingNamesGiveNoneQuietly) {
    // The resource root is global, so the old one is kept and put back at the end for later tests.
    auto oldRoot = engine::Resources::Root();
    auto dir = std::filesystem::temp_directory_path() / "lk_gutil_atlas";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Image");
    // The page image is never written: looking up a sprite needs only this index.
    std::ofstream(dir / "Image/Image.json")
        << R"({"pages": ["Image_0.png"], "sprites": {"waiter_1": {"page": 0, "x": 0, "y": 0, "w": 64, "h": 80}}})";
    engine::Resources::SetRoot(dir);
    // Both caches are emptied after the root has changed, or an atlas loaded earlier could answer
    // instead of this one.
    engine::SpriteAtlas::ClearCache();
    GUtil::ClearCache();
    LogCapture log;
    auto sprite = GUtil::GetSprite("waiter_1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->h, 80);
    EXPECT_EQ(GUtil::GetSprite("no_such_sprite"), nullptr);
    EXPECT_EQ(GUtil::GetSprite("waiter_1", 3)->w, 64);  // read afresh
    // Returns the very same sprite as the call without a number, so -1 also uses the kept atlas.
    EXPECT_EQ(GUtil::GetSprite("waiter_1", -1), sprite);
    EXPECT_TRUE(log.lines().empty());

    // The kept atlas is not read again.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(GUtil::GetSprite("waiter_1"), sprite);
    // With the folder gone, the number 0 makes the lookup go back to the disk and find nothing,
    // while the plain call above still answers from memory.
    EXPECT_EQ(GUtil::GetSprite("waiter_1", 0), nullptr);
    engine::Resources::SetRoot(oldRoot);
    engine::SpriteAtlas::ClearCache();
    GUtil::ClearCache();
}

}  // namespace
