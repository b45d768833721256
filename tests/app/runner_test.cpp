// The executable's command line and headless run, and the headless harness that tests boot the game with.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"
#include "support/HeadlessGame.h"

using namespace engine;

namespace {

using Result = lktest::AppResult;
using lktest::RunApp;

// Tests the program from outside and from inside. RunnerTest runs the executable with various
// command lines and checks its exit code, output and screenshots. HarnessTest boots HeadlessGame
// in the test process from a small resource folder written for each test, where a FrameCounter in
// the scene shows how many frames ran and what the clock read at Start. The last test also checks
// that the clock and the time scale are back to normal once a game is gone.
TEST(RunnerTest, CommandLineFlagsAndTheirErrors) {
    // A profile of its own: two test runs on one machine must not meet at the profile lock.
    lktest::TempProfile profile;
    // This string and emptyRes are named variables because the table keeps their c_str pointers
    // until the loop ends.
    const std::string withProfile = "--headless --frames=2 --clock 2024-05-01T09:30:00 --profile " + profile.dir;
    lktest::TempProfile emptyFolder;
    const std::string emptyRes = "--headless --frames 0 --res " + emptyFolder.dir;
    // A row holds the arguments, the expected exit code and a fragment of the output. Accepted
    // command lines give 0 and rejected ones 2; 0.1 seconds becomes 6 frames at 60 a second.
    struct Case {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--help", 0, "--frames N"},
        {"--headless --frames 3", 0, "headless run: 3 frames"},
        {"--headless --seconds 0.1 --seed 7", 0, "headless run: 6 frames"},
        {withProfile.c_str(), 0, "2 frames"},
        {"--headless --frames 0 --res /nonexistent", 2, "the resource folder '/nonexistent' does not exist"},
        {emptyRes.c_str(), 2, "is empty: nothing to run"},
        {"--bogus", 2, "unknown option '--bogus'"},
        {"--frames", 2, "--frames needs a value"},
        {"--frames -4", 2, "--frames needs a whole number"},
        {"--frames 12abc", 2, "--frames needs a whole number"},
        {"--seed x", 2, "--seed needs"},
        {"--seconds nan", 2, "--seconds needs"},
        {"--clock 2024-02-30T00:00:00", 2, "--clock needs a local time"},
        {"--headless=yes", 2, "takes no value"},
        {"--screenshot-size 540", 2, "--screenshot-size needs WxH"},
        {"--screenshot-size 4x4", 2, "each 16 to 8192"},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the test, so one bad row does not hide the others.
        Result r = RunApp(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

// A headless screenshot is drawn at the canvas's 1080 x 1920 unless a size is asked for.
TEST(RunnerTest, ScreenshotsAreCanvasSizedUnlessASizeIsGiven) {
    // Serves here as a scratch folder for the picture.
    lktest::TempProfile dir;
    struct Case {
        const char* size;
        int w, h;
    } cases[] = {{"", 1080, 1920}, {"--screenshot-size 540x960", 540, 960}};
    for (const Case& c : cases) {
        std::string png = dir.dir + "/shot.png";
        Result r = RunApp("--headless --frames 2 " + std::string(c.size) + " --screenshot " + png);
        // Stops on a failed run, as there would be no new picture to measure.
        ASSERT_EQ(r.code, 0) << r.output;
        // The PNG header holds the width and height, big-endian, at bytes 16 and 20.
        std::ifstream in(png, std::ios::binary);
        // Starts as zeros, so a missing picture reads as size 0 and fails the checks.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        // Joins four bytes, highest first: 0, 0, 4, 56 gives 4 * 256 + 56 = 1080.
        auto be = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
        EXPECT_EQ(be(16), c.w) << c.size;
        EXPECT_EQ(be(20), c.h) << c.size;
    }
}

// Counts frames and remembers the clock it saw at start.
class FrameCounter : public Behaviour {
public:
    int frames = 0;
    DateTime startClock;

protected:
    // Read in Start rather than at construction, so the value shows in which frame Start ran.
    void Start() override { startClock = Clock::Now(); }
    void Update() override { ++frames; }
};
// Registration lets the scene file below name this component as its type.
LK_REGISTER_COMPONENT(FrameCounter);

class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so the two tests do not share one; remove_all clears
        // what an interrupted run left.
        dir = std::filesystem::temp_directory_path() /
              ("lk_harness_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scene");
        std::filesystem::create_directories(dir / "templates");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a game reads it.
        std::ofstream(dir / "scene/GameScene.json")
            << R"({"roots": [{"name": "Main", "tag": "GameScene", "components": [{"type": "FrameCounter"}]}]})";
        std::ofstream(dir / "templates/Row.json") << R"({"name": "Row", "children": [{"name": "Label"}]})";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(HarnessTest, BootsTheSceneFileStepsFramesAndMovesTheClock) {
    DateTime start = DateTime::FromCalendar(2024, 5, 1, 9, 30, 0);
    lk_test::HeadlessGame game({.resRoot = dir, .scene = lk_test::HeadlessGame::kGameScene, .seed = 3, .clock = start});
    ASSERT_TRUE(game.booted());
    auto* counter = game.Find<FrameCounter>("Main");
    ASSERT_NE(counter, nullptr);
    game.StepSeconds(1.0);
    EXPECT_EQ(counter->frames, 60);
    EXPECT_EQ(counter->startClock, start.AddSeconds(1.0 / 60));  // Start runs in the first frame
    // The tolerance covers rounding over 60 added steps.
    EXPECT_NEAR(Clock::Now().SecondsSince(start), 1.0, 1e-3);
    // Three frames add only 0.05 s, so the year must still be the one just set.
    game.SetClock(DateTime::FromCalendar(2030, 1, 1));
    game.Step(3);
    EXPECT_EQ(Clock::Now().Year(), 2030);
    GameObject* row = game.Instantiate("templates/Row", game.Find("Main"));
    ASSERT_NE(row, nullptr);
    // Both lookups must reach the same object, which shows the new row hangs under Main by its own
    // name.
    EXPECT_EQ(game.Find("Main/Row/Label"), row->FindChild("Label"));
}

TEST_F(HarnessTest, SeedsRepeatAndGlobalStateIsPutBack) {
    // Each game lives in its own block, so it is destroyed before the checks that follow the
    // block.
    int first, second;
    {
        lk_test::HeadlessGame game({.resRoot = dir, .seed = 99});
        first = Random::Global().Range(0, 1'000'000);
        EXPECT_EQ(game.Find("Main"), nullptr);  // no scene asked for: an empty one
        // The time scale and clock are disturbed on purpose, so the checks after the block show
        // that they were restored.
        Time::setTimeScale(0.5f);
        game.SetClock(DateTime::FromCalendar(2001, 1, 1));
    }
    EXPECT_FALSE(Clock::IsManual());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    {
        lk_test::HeadlessGame game({.resRoot = dir, .seed = 99});
        // The generator must start over for the same seed; with a million possible values a chance
        // match is unlikely.
        second = Random::Global().Range(0, 1'000'000);
    }
    EXPECT_EQ(first, second);

    // Replaces the good scene with malformed JSON. Booting must then report failure through
    // booted() rather than throw.
    std::ofstream(dir / "scene/GameScene.json") << "{ broken";
    lk_test::HeadlessGame broken({.resRoot = dir, .scene = lk_test::HeadlessGame::kGameScene});
    EXPECT_FALSE(broken.booted());
}

}  // namespace
