// Tweens: timing and easing, loops, kill / complete / pause, dying with the target, sequences, text and numbers.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

// One step is a sixtieth of a second, so the frame counts below are durations times 60: a 0.5 s
// tween takes 30 steps and is halfway after 15.
constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so tests start with their own engine and an empty
// tween list. rt points into an object owned by the engine's scene and must not be used after that
// object is destroyed.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { rt = &engine.scene().CreateObject("Box")->rect(); }
    // The time scale is static and outlives the engine. Without this reset, a test that sets it to
    // 0 would freeze scaled tweens in the tests that run after it.
    void TearDown() override { Time::setTimeScale(1); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    Engine engine;
    RectTransform* rt = nullptr;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    // Expected values follow from the curve formulas. OutQuad is 1 - (1 - t)², so a quarter gives
    // 1 - 0.5625 = 0.4375. InOutSine is (1 - cos(πt)) / 2, so a quarter gives (1 - 0.7071) / 2 =
    // 0.1464.
    struct Case {
        Ease ease;
        double quarter, half;
    } cases[] = {
        {Ease::Linear, 0.25, 0.5},
        {Ease::OutSine, 0.3826834, 0.7071068},
        {Ease::InOutSine, 0.1464466, 0.5},
        {Ease::OutQuad, 0.4375, 0.75},
    };
    for (const Case& c : cases) {
        // The ends are compared exactly, because an ease that returned 0.9999999 at 1 would leave
        // tweens short of their end value.
        EXPECT_EQ(Evaluate(c.ease, 0), 0);
        EXPECT_EQ(Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Evaluate(c.ease, 0.25), c.quarter, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.5), c.half, 1e-6);
    }
}

TEST_F(TweenTest, EachRectTweenStartsNextFrameAndLandsOnItsEndValue) {
    // Each row pairs a tween factory with a reader for one component it changes. The start column
    // is the value of a new RectTransform, which is why sizeDelta starts at 100 and scale at 1.
    struct Case {
        const char* what;
        std::function<Tween&(RectTransform&)> make;
        std::function<float(const RectTransform&)> read;
        float start, end;
    } cases[] = {
        {"anchorPos", [](RectTransform& r) -> Tween& { return DOAnchorPos(r, {100, -50}, 1); },
         [](const RectTransform& r) { return r.anchoredPosition.x; }, 0, 100},
        {"anchorPosX", [](RectTransform& r) -> Tween& { return DOAnchorPosX(r, -60, 1); },
         [](const RectTransform& r) { return r.anchoredPosition.x; }, 0, -60},
        {"anchorPosY", [](RectTransform& r) -> Tween& { return DOAnchorPosY(r, 30, 1); },
         [](const RectTransform& r) { return r.anchoredPosition.y; }, 0, 30},
        {"sizeDelta", [](RectTransform& r) -> Tween& { return DOSizeDelta(r, {300, 40}, 1); },
         [](const RectTransform& r) { return r.sizeDelta.x; }, 100, 300},
        {"scale", [](RectTransform& r) -> Tween& { return DOScale(r, 2.0f, 1); },
         [](const RectTransform& r) { return r.localScale.y; }, 1, 2},
        {"rotate", [](RectTransform& r) -> Tween& { return DORotate(r, 90, 1); },
         [](const RectTransform& r) { return r.localRotation; }, 0, 90},
    };
    for (const Case& c : cases) {
        GameObject* go = engine.scene().CreateObject(c.what);
        RectTransform& r = go->rect();
        int completed = 0;
        c.make(r).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        EXPECT_EQ(c.read(r), c.start) << c.what;  // nothing moves in the frame it was made
        Step(30);
        EXPECT_NEAR(c.read(r), (c.start + c.end) / 2, 0.01) << c.what;
        // Frame 59 of 60 must not complete yet; the single step after it must both land on the
        // exact end value and fire OnComplete.
        Step(29);
        EXPECT_EQ(completed, 0) << c.what;
        Step(1);
        EXPECT_EQ(c.read(r), c.end) << c.what;
        EXPECT_EQ(completed, 1) << c.what;
        // Extra frames catch a finished tween that stays in the list and completes again.
        Step(5);
        EXPECT_EQ(completed, 1) << c.what;
    }
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayEaseAndUnscaledTime) {
    DOAnchorPosX(*rt, 100, 0.5f).SetDelay(0.5f);  // OutQuad by default
    Step(29);
    EXPECT_EQ(rt->anchoredPosition.x, 0);
    // Frame 45 is 15 frames after the 30-frame delay, so t is 0.5 and OutQuad gives 0.75 of 100.
    Step(16);
    EXPECT_NEAR(rt->anchoredPosition.x, 75, 0.1);

    GameObject* other = engine.scene().CreateObject("Other");
    // With scaled time stopped, the tween with SetUpdate(true) still finishes in 30 frames while
    // the plain one stays at 0.
    Time::setTimeScale(0);
    DOAnchorPosY(*rt, 10, 0.5f).SetEase(Ease::Linear);
    DOAnchorPosY(other->rect(), 10, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Step(30);
    EXPECT_EQ(rt->anchoredPosition.y, 0);
    EXPECT_EQ(other->rect().anchoredPosition.y, 10);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    // One loop is 30 frames. At frame 45 Restart and Yoyo both read 50, so the frame 40 row tells
    // them apart: 10 frames into the way back leaves 20/30 of 100. An odd Yoyo count ends at 100,
    // an even one at 0. The endless row stops after exactly 20 loops, where the value has wrapped
    // to 0 and the tween is still active.
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
        bool active;
    } cases[] = {
        {LoopType::Restart, 2, 15, 50, true},  {LoopType::Restart, 2, 45, 50, true},
        {LoopType::Restart, 2, 60, 100, false}, {LoopType::Yoyo, 2, 45, 50, true},
        {LoopType::Yoyo, 2, 40, 100.0f * 20 / 30, true}, {LoopType::Yoyo, 2, 60, 0, false},
        {LoopType::Yoyo, 3, 90, 100, false},    {LoopType::Restart, -1, 600, 0, true},
    };
    for (const Case& c : cases) {
        GameObject* go = engine.scene().CreateObject("L");
        int completed = 0;
        TweenHandle h = DOAnchorPosX(go->rect(), 100, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnComplete([&] { ++completed; });
        Step(c.frames);
        EXPECT_NEAR(go->rect().anchoredPosition.x, c.expected, 0.05) << c.loops << " loops, " << c.frames;
        EXPECT_EQ(h.IsActive(), c.active) << c.loops << " loops, " << c.frames;
        EXPECT_EQ(completed, c.active ? 0 : 1);
        // OnComplete captures this iteration's counter by reference, so a tween still running must
        // be stopped before the counter goes out of scope. This also ends the endless one.
        h.Kill();
    }
}

TEST_F(TweenTest, KillCompletePauseAndHandles) {
    // The action runs at frame 30 of 60, so x is 50 when the tween is stopped in place and 100
    // when it is made to complete.
    struct Case {
        const char* what;
        std::function<void(TweenHandle&)> act;
        float x;
        int completes;
    } cases[] = {
        {"kill", [](TweenHandle& h) { h.Kill(); }, 50, 0},
        {"kill completing", [](TweenHandle& h) { h.Kill(true); }, 100, 1},
        {"complete", [](TweenHandle& h) { h.Complete(); }, 100, 1},
        {"kill all of the target", [this](TweenHandle&) { EXPECT_EQ(KillTweens(rt), 1); }, 50, 0},
    };
    for (const Case& c : cases) {
        // The previous case left x at 50 or 100, and the tween reads its start from the current
        // position.
        rt->anchoredPosition = {0, 0, 0};
        int completes = 0, kills = 0;
        TweenHandle h = DOAnchorPosX(*rt, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
            ++kills;
        });
        Step(30);
        c.act(h);
        EXPECT_FALSE(h.IsActive()) << c.what;
        // Only 30 frames were left, so after 40 a tween that survived the action would have
        // reached 100.
        Step(40);
        EXPECT_NEAR(rt->anchoredPosition.x, c.x, 0.01) << c.what;
        EXPECT_EQ(completes, c.completes) << c.what;
        // OnKill fires once however the tween ends, including by completion.
        EXPECT_EQ(kills, 1) << c.what;
    }
    TweenHandle h = DOAnchorPosY(*rt, 100, 1).SetEase(Ease::Linear);
    Step(30);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // A pause longer than the remaining half second shows that paused time is not made up: 30 more
    // frames are still needed after Play.
    Step(60);
    EXPECT_NEAR(rt->anchoredPosition.y, 50, 0.01);
    h.Play();
    Step(30);
    EXPECT_EQ(rt->anchoredPosition.y, 100);
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    class Label : public Behaviour {
    public:
        float alpha = 0;
    };
    GameObject* go = engine.scene().CreateObject("Dying");
    auto* label = go->AddComponent<Label>();
    int completes = 0;
    TweenHandle move = DOAnchorPosX(go->rect(), 100, 1).OnComplete([&] { ++completes; });
    // Getter and setter hold a raw pointer to the label. Passing the label as target ties the
    // tween's life to it, so they are not called once it is destroyed.
    TweenHandle fade = DOValue<float>(
        label, [label] { return label->alpha; }, [label](const float& v) { label->alpha = v; }, 1.0f, 1);
    // The counter shares completes with the move tween, so one number catches late calls from
    // either.
    TweenHandle count = DOCounter(label, 0, 10, 1, [&](int64_t) { ++completes; });
    Step(10);
    int countedSoFar = completes;
    Scene::Destroy(go);
    Step(1);  // destroyed at the end of this frame
    // This outlasts the one-second durations, so any surviving tween would have run to its end and
    // changed the count.
    Step(100);
    EXPECT_FALSE(move);
    EXPECT_FALSE(fade);
    EXPECT_FALSE(count);
    EXPECT_EQ(completes, countedSoFar);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, SequencesAppendJoinWaitAndCall) {
    std::vector<std::string> events;
    GameObject* b = engine.scene().CreateObject("B");
    auto frame = [] { return std::to_string(Time::frameCount()); };
    // The timeline is x from 0 to 0.5 s with b joined at 0, a wait until 1.0, the callback at 1.0,
    // then y until 1.5. In frames the events fall on 30, 60 and 90. Join adds no length because it
    // is shorter than the tween it runs beside.
    Sequence& s = NewSequence();
    s.Append(DOAnchorPosX(*rt, 100, 0.5f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("a" + frame()); }))
        .Join(DOAnchorPosX(b->rect(), 50, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("call" + frame()); })
        .Append(DOAnchorPosY(*rt, 10, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { events.push_back("seq" + frame()); });
    EXPECT_DOUBLE_EQ(s.duration(), 1.5);
    TweenHandle h = s;
    Step(15);
    EXPECT_NEAR(rt->anchoredPosition.x, 50, 0.01);
    EXPECT_NEAR(b->rect().anchoredPosition.x, 50, 0.01);
    Step(45);
    EXPECT_EQ(rt->anchoredPosition.x, 100);
    // Frame 60 is the boundary where the y tween begins, so a rounding error in the summed time
    // may already have moved it slightly; hence the tolerance.
    EXPECT_NEAR(rt->anchoredPosition.y, 0, 1e-4);
    Step(30);
    EXPECT_EQ(rt->anchoredPosition.y, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"a30", "call60", "seq90"}));
    EXPECT_FALSE(h);
}

// A tween inside a sequence dies with its target like a free one: none of its callbacks run after the target
// is gone (they usually touch it), and the rest of the sequence plays on.
TEST_F(TweenTest, ATweenInASequenceDiesWithItsTargetAndTheSequenceGoesOn) {
    GameObject* doomed = engine.scene().CreateObject("Doomed");
    std::vector<std::string> events;
    Sequence& s = NewSequence();
    s.Append(DOAnchorPosX(doomed->rect(), 100, 0.5f)
                 .OnUpdate([&] { events.push_back("update"); })
                 .OnComplete([&] { events.push_back("complete"); }))
        .Append(DOAnchorPosX(*rt, 10, 0.5f))
        .OnComplete([&] { events.push_back("seq"); });
    Step(10);
    Scene::Destroy(doomed);
    Step(1);  // destroyed at the end of this frame
    // Updates logged while the target lived are legitimate. Clearing them here means that anything
    // but "seq" afterwards comes from a dead tween.
    events.clear();
    // This reaches frame 71, past the sequence's 60-frame length.
    Step(60);
    EXPECT_EQ(events, (std::vector<std::string>{"seq"}));
    EXPECT_EQ(rt->anchoredPosition.x, 10);
}

TEST_F(TweenTest, LoopingSequencesRestartFromTheirStartValues) {
    Sequence& s = NewSequence();
    int calls = 0;
    s.Append(DOScale(*rt, 2.0f, 0.25f).SetEase(Ease::Linear))
        .Append(DOScale(*rt, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    // One frame into the way down the scale is 2 - 1/15 = 1.93. A second tween that had taken its
    // start when it was created, at scale 1, would show 1 here.
    Step(16);  // a bit past the first peak
    EXPECT_GT(rt->localScale.x, 1.8f);
    // This reaches frame 60, the end of the second 30-frame loop, so the callback has run twice.
    Step(30 + 30 - 16);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(rt->localScale.x, 1.0f, 1e-4);
    Step(30);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);

    rt->anchoredPosition = {0, 0, 0};
    Sequence& yoyo = NewSequence();
    yoyo.Append(DOAnchorPosX(*rt, 60, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // 15 frames into the way back, x is at half of 60.
    Step(45);
    EXPECT_NEAR(rt->anchoredPosition.x, 30, 0.01);
    Step(15);
    EXPECT_EQ(rt->anchoredPosition.x, 0);
}

TEST_F(TweenTest, TypedTextRevealsCodePointsAndKeepsTagsWhole) {
    std::vector<std::string> steps;
    // Five visible characters over 15 frames give six calls: the empty string, then one per
    // character. The setter runs only when the text changes, and an open colour tag is closed in
    // the partial text.
    DOText(nullptr, [&](const std::string& s) { steps.push_back(s); }, "<color=#ff0000>欢迎</color>光临!", 0.25f);
    Step(15);
    EXPECT_EQ(steps, (std::vector<std::string>{"", "<color=#ff0000>欢</color>", "<color=#ff0000>欢迎</color>",
                                               "<color=#ff0000>欢迎</color>光", "<color=#ff0000>欢迎</color>光临",
                                               "<color=#ff0000>欢迎</color>光临!"}) );
    TextTween& t = DOText(nullptr, nullptr, "a<b>c", 1);
    EXPECT_EQ(t.characterCount(), 2u);
    // Tags take no part in the count, and tags still open at the cut are closed in reverse order.
    // A lone < that starts no tag counts as a character, so three characters of "x < y" are "x <".
    struct Case {
        const char* text;
        size_t count;
        const char* prefix;
    } cases[] = {
        {"a<b>cd</b>e", 2, "a<b>c</b>"},
        {"x < y", 3, "x <"},
        {"<size=40><color=#fff>ab</color></size>", 1, "<size=40><color=#fff>a</color></size>"},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DOText(nullptr, nullptr, c.text, 1).Prefix(c.count), c.prefix) << c.text;
}

TEST_F(TweenTest, CounterLandsExactlyAndCallsOnlyOnChange) {
    std::vector<int64_t> seen;
    DOCounter(nullptr, 0, 3, 1, [&](int64_t v) { seen.push_back(v); });
    Step(60);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2, 3}));
    int64_t last = 0;
    // Doubles near 9e18 are 1024 apart, so this value cannot be held in one and would come out as
    // 9e18. The last step has to deliver the integer end value itself.
    DOCounter(nullptr, 0, 9'000'000'000'000'000'001, 0.5f, [&](int64_t v) { last = v; });
    Step(30);
    EXPECT_EQ(last, 9'000'000'000'000'000'001);
}

TEST_F(TweenTest, ShakeMovesAroundAndSettlesWhereItStarted) {
    rt->anchoredPosition = {10, 20, 5};
    DOShakeAnchorPos(*rt, 0.5f, 30.0f);
    float furthest = 0;
    // Single steps are needed to record the widest offset, since the final position equals the
    // start.
    for (int i = 0; i < 30; ++i) {
        Step();
        furthest = std::max(furthest, Vec2::Distance(rt->anchoredPosition.xy(), {10, 20}));
    }
    EXPECT_GT(furthest, 5.0f);
    // The strength of 30 bounds the distance from the start; the extra 0.01 allows for float
    // rounding.
    EXPECT_LE(furthest, 30.01f);
    EXPECT_EQ(rt->anchoredPosition, Vec3(10, 20, 5));
}

TEST_F(TweenTest, FailingCallbacksAndSettersAreLoggedAndContained) {
    LogCapture log;
    // The tween ends at frame 6, and its final value is written even though the callback throws.
    DOAnchorPosX(*rt, 10, 0.1f).OnComplete([] { throw std::runtime_error("callback broke"); });
    DOValue<float>(nullptr, [] { return 0.0f; }, [](const float&) { throw std::runtime_error("setter broke"); }, 1.0f,
                   1);
    Step(10);
    EXPECT_EQ(rt->anchoredPosition.x, 10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callback broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "setter broke"));
    // The second tween had 50 frames left, so an empty list means the throwing setter ended it
    // early.
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

}  // namespace
