// A session recorded in a real window, with mouse and keys sent the way a person's arrive (xdotool under
// Xvfb), replays headless to the same store digest. Skipped where no X server can be started.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace fs = std::filesystem;

namespace {

bool OnPath(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0; }

// An Xvfb of our own on the first free display; stopped when the test ends.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int n = 90; n < 110 && pid_ <= 0; ++n) {
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            std::string display = ":" + std::to_string(n);
            pid_t pid = fork();
            if (pid == 0) {
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            // Ready once its socket is there.
            for (int i = 0; i < 50; ++i) {
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                    pid_ = pid;
                    name = display;
                    break;
                }
                if (waitpid(pid, nullptr, WNOHANG) == pid) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (pid_ <= 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool up() const { return pid_ > 0; }
    std::string name;

private:
    pid_t pid_ = -1;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string DigestAfter(const std::string& output, const std::string& prefix) {
    std::smatch m;
    return std::regex_search(output, m, std::regex(prefix + "([0-9a-f]{64})")) ? m[1].str() : std::string();
}

TEST(ReplayWindowTest, AWindowedRecordingWithMouseAndKeysReplaysHeadlessToTheSameDigest) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    VirtualDisplay display;
    if (!display.up()) GTEST_SKIP() << "no X server could be started";
    lktest::TempProfile profile;
    const fs::path recording = fs::path(profile.dir) / "window.jsonl", log = fs::path(profile.dir) / "game.log";
    const std::string env = "DISPLAY=" + display.name + " SDL_AUDIODRIVER=dummy ";
    // The game runs in the background while xdotool plays the person, and is closed once the person is done:
    // a run as long as the game's speed makes it, not a fixed number of frames (3600 at most, a minute).
    std::string game = env + LK_APP_RUNNER + "'" + LK_APP_PATH + "' --profile " + profile.dir +
                       "/p --clock 2025-03-05T10:00:00" +
                       " --frames 3600 --ad success --record " + recording.string() + " > " + log.string() +
                       " 2>&1; echo \"exit $?\" >> " + log.string();
    std::thread run([&] { std::system(game.c_str()); });
    // Polled rather than --sync, which would wait for ever on a game that failed to start; a minute covers an
    // emulated start.
    std::string find = env + "xdotool search --name 'Lantern Kitchen' 2>/dev/null | head -1";
    std::string window;
    for (int i = 0; i < 600 && window.empty(); ++i) {
        if (FILE* p = popen(find.c_str(), "r")) {
            char buf[64] = {};
            if (fgets(buf, sizeof buf, p)) window = std::string(buf).substr(0, std::string(buf).find('\n'));
            pclose(p);
        }
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (window.empty()) run.join();  // a failed assertion must not leave a joinable thread behind
    ASSERT_FALSE(window.empty()) << "the game's window never appeared: " << ReadFile(log);
    const std::string w = " --window " + window + " ";
    // A tap, a drag, keys, and a tap elsewhere, with pauses between them as a hand makes.
    const std::string steps[] = {
        "sleep 2", "mousemove" + w + "270 480 click 1", "sleep 0.4",
        "mousemove" + w + "100 800 mousedown 1 mousemove" + w + "200 700 mousemove" + w + "300 600 mouseup 1",
        "sleep 0.3", "key" + w + "a b Return", "sleep 0.4", "mousemove" + w + "400 900 click 1",
    };
    for (const std::string& step : steps) {
        if (step.starts_with("sleep"))
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(std::stod(step.substr(6)) * 1000)));
        else
            EXPECT_EQ(std::system((env + "xdotool " + step).c_str()), 0) << step;
    }
    // Once the last tap is in the recording (its third release) the game is ended as `kill` would: SDL turns
    // SIGTERM into a quit, which ends the recording and prints its digest.
    auto releases = [&] {
        const std::string lines = ReadFile(recording), up = "\"t\":\"up\"";
        int n = 0;
        for (size_t at = lines.find(up); at != std::string::npos; at = lines.find(up, at + 1)) ++n;
        return n;
    };
    for (int i = 0; i < 600 && releases() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(releases(), 3);
    EXPECT_EQ(std::system((env + "xdotool getwindowpid " + window + " | xargs kill -TERM").c_str()), 0);
    run.join();
    std::string out = ReadFile(log);
    ASSERT_NE(out.find("exit 0"), std::string::npos) << out;
    const std::string recorded = DigestAfter(out, "recording digest ");
    ASSERT_FALSE(recorded.empty()) << out;
    const std::string lines = ReadFile(recording);
    for (const char* kind : {"\"t\":\"down\"", "\"t\":\"move\"", "\"t\":\"up\"", "\"t\":\"key\"", "\"t\":\"text\""})
        EXPECT_NE(lines.find(kind), std::string::npos) << kind;

    lktest::AppResult replay = lktest::RunApp("--replay " + recording.string());
    ASSERT_EQ(replay.code, 0) << replay.output;
    EXPECT_EQ(DigestAfter(replay.output, "replay digest "), recorded) << replay.output;
}

}  // namespace
