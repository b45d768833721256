// The preference store: values, the profile lock, damaged files kept aside, and writes surviving SIGKILL.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <random>
#include <thread>

#include "data/TempProfile.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"

// Takes the SQLite preference store through reading back, locking, recovery from damage, log
// growth and sudden process death. Each test opens stores in temporary profiles of its own, and an
// open store holds its profile until its prefs pointer is destroyed, so a reopen needs a close
// first. The kill test spans two processes: the parent starts this same binary with environ plus
// two variables, the child writes and reports over a pipe, and after SIGKILL the parent reads the
// store back up to the last report.
extern char** environ;

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Prefs, KeepsIntegersAndTextsPerKeyAcrossReopen) {
    lktest::TempProfile profile;
    {
        // The end of this block closes the store, so the checks after it read what reached the
        // disk.
        auto opened = Prefs::Open(profile.dir);
        ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok) << opened.message;
        Prefs& p = *opened.prefs;
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(p.GetInt("a", 7), 7);
        p.SetInt("a", -42);
        p.SetString("t", "聚香居");
        p.SetString("empty", "");
        p.SetInt("", 3);  // an empty key is still a key
        // Overwrites the -42 above with the largest int, which has to come back unchanged.
        p.SetInt("a", 2147483647);
        EXPECT_EQ(p.GetInt("a"), 2147483647);
        // A key holds one kind at a time; reading it as the other kind gives the default.
        EXPECT_EQ(p.GetString("a", "d"), "d");
        EXPECT_EQ(p.GetInt("t", 5), 5);
        // Keys with quotes are plain data, never SQL.
        p.SetString("x'); DROP TABLE prefs; --", "still here");
    }
    auto reopened = Prefs::Open(profile.dir);
    ASSERT_EQ(reopened.status, Prefs::OpenStatus::Ok);
    Prefs& p = *reopened.prefs;
    EXPECT_EQ(p.GetInt("a"), 2147483647);
    EXPECT_EQ(p.GetString("t"), "聚香居");
    EXPECT_TRUE(p.HasKey("empty"));
    // An empty text is a stored value and not a missing one, so the default must not take its
    // place.
    EXPECT_EQ(p.GetString("empty", "d"), "");
    EXPECT_EQ(p.GetInt(""), 3);
    EXPECT_EQ(p.GetString("x'); DROP TABLE prefs; --"), "still here");
    p.DeleteKey("t");
    EXPECT_FALSE(p.HasKey("t"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_FALSE(p.HasKey("empty"));
}

TEST(Prefs, SecondGameOnTheSameProfileIsRefusedUntilTheFirstCloses) {
    lktest::TempProfile profile;
    auto first = Prefs::Open(profile.dir);
    ASSERT_EQ(first.status, Prefs::OpenStatus::Ok);
    LogCapture log;
    // Both opens happen in one process, so the lock has to hold between two stores of the same
    // process as well.
    auto second = Prefs::Open(profile.dir);
    EXPECT_EQ(second.status, Prefs::OpenStatus::Locked);
    EXPECT_EQ(second.prefs, nullptr);
    EXPECT_NE(second.message.find(profile.dir), std::string::npos) << second.message;
    EXPECT_NE(second.message.find("already running"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, profile.dir));
    first.prefs.reset();
    // The result is a temporary, so this store closes again at the end of the statement.
    EXPECT_EQ(Prefs::Open(profile.dir).status, Prefs::OpenStatus::Ok);
}

// Garbage where the store should be, and a real store with a page overwritten.
TEST(Prefs, DamagedStoreIsMovedAsideAndTheGameStartsEmpty) {
    for (int damage = 0; damage < 2; ++damage) {
        SCOPED_TRACE(damage == 0 ? "not a database" : "overwritten page");
        lktest::TempProfile profile;
        fs::path file = fs::path(profile.dir) / Prefs::kFileName;
        if (damage == 0) {
            std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
        } else {
            {
                auto opened = Prefs::Open(profile.dir);
                // 3000 values of 40 bytes are over 120,000 bytes, so the file reaches well past
                // the spot damaged below.
                for (int i = 0; i < 3000; ++i) opened.prefs->SetString("key" + std::to_string(i), std::string(40, 'v'));
            }  // closing folds the log into the file
            // A log left behind could supply good pages in place of the overwritten one and hide
            // the damage.
            ASSERT_FALSE(fs::exists(profile.dir + "/prefs.db-wal"));
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            // The junk covers bytes 20580 to 23579. The start of the file stays intact, so it
            // still looks like a database and the damage shows only when the contents are checked.
            f.seekp(4096 * 5 + 100);
            std::string junk(3000, '\xA5');
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        // Taken after the damage and before Open, as the reference for the copy that is moved
        // aside.
        std::string before = ReadFile(file);
        LogCapture log;
        auto opened = Prefs::Open(profile.dir);
        ASSERT_EQ(opened.status, Prefs::OpenStatus::Recovered) << opened.message;
        ASSERT_NE(opened.prefs, nullptr);
        EXPECT_FALSE(opened.prefs->HasKey("key1"));
        opened.prefs->SetInt("fresh", 1);
        EXPECT_EQ(opened.prefs->GetInt("fresh"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
        ASSERT_FALSE(opened.movedAside.empty());
        EXPECT_NE(opened.movedAside.find("prefs.db.damaged-"), std::string::npos);
        EXPECT_EQ(ReadFile(opened.movedAside), before) << "the damaged file is kept byte for byte";
    }
}

TEST(Prefs, ManyWritesKeepTheLogBounded) {
    lktest::TempProfile profile;
    auto opened = Prefs::Open(profile.dir);
    // Only 50 keys are rewritten, so the size comes from the log and not from the data. The last
    // write, i = 19999, goes to k49 because 19999 % 50 is 49.
    for (int i = 0; i < 20000; ++i) opened.prefs->SetInt("k" + std::to_string(i % 50), i);
    // A write burst outruns the background checkpointer; the one on pause catches up, and the next write
    // starts the log over and cuts it back (unless it just met the background connection: then the next one).
    std::string wal = profile.dir + "/prefs.db-wal";
    // Both steps are needed each time: the checkpoint folds the log in, and only the following
    // write can cut the file back. The loop gives up after 20 attempts and leaves the verdict to
    // the check below.
    for (int attempt = 0; attempt < 20 && fs::file_size(wal) >= 8u << 20; ++attempt) {
        opened.prefs->Checkpoint();
        opened.prefs->SetInt("after", attempt);
    }
    EXPECT_LT(fs::file_size(wal), 8u << 20);
    // The newest value must survive all that folding and cutting.
    EXPECT_EQ(opened.prefs->GetInt("k49"), 19999);
}

// Without the pause checkpoint: once writes pause, the background connection folds the log in and the next
// write starts it over (the burst itself is kept near 1 MB by the writer's own checkpoints).
TEST(Prefs, BackgroundCheckpointsLetTheLogStartOver) {
    lktest::TempProfile profile;
    auto opened = Prefs::Open(profile.dir);
    for (int i = 0; i < 3000; ++i) opened.prefs->SetInt("k" + std::to_string(i % 50), i);
    std::string wal = profile.dir + "/prefs.db-wal";
    ASSERT_GT(fs::file_size(wal), 512u << 10);
    bool restarted = false;
    for (int tries = 0; tries < 40 && !restarted; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        opened.prefs->SetInt("tick", tries);
        restarted = fs::file_size(wal) <= 4u << 20;
    }
    EXPECT_TRUE(restarted) << "the log still holds " << fs::file_size(wal) << " bytes";
}

// Child side of the kill test: writes numbered keys and reports each returned write on a pipe.
TEST(PrefsKill, DISABLED_ChildWriter) {
    // The variables stand in for arguments, which the test runner offers no way to pass; without
    // them the test skips itself.
    const char* dir = std::getenv("LK_PREFS_CHILD_DIR");
    const char* fdText = std::getenv("LK_PREFS_CHILD_FD");
    if (!dir || !fdText) GTEST_SKIP() << "runs only as the child of PrefsKill.WritesThatReturnedSurviveSigkill";
    int fd = std::atoi(fdText);
    auto opened = Prefs::Open(dir);
    // _Exit ends the child at once without cleanup. Codes 3 and 4 show up in the status the parent
    // prints when the child was not killed.
    if (!opened.prefs) std::_Exit(3);
    // Has no end of its own: the child stops by the parent's kill or when the pipe write fails.
    for (std::int32_t i = 0;; ++i) {
        opened.prefs->SetInt("n" + std::to_string(i), i);
        // Cycles through 97 keys, so overwritten values are put to the test as well as new ones.
        opened.prefs->SetString("s" + std::to_string(i % 97), std::to_string(i));
        // Reported only after both writes have returned, which entitles the parent to demand every
        // number up to this one.
        if (::write(fd, &i, sizeof i) != sizeof i) std::_Exit(4);
    }
}

TEST(PrefsKill, WritesThatReturnedSurviveSigkill) {
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        lktest::TempProfile profile;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::string dirEnv = "LK_PREFS_CHILD_DIR=" + profile.dir;
        std::string fdEnv = "LK_PREFS_CHILD_FD=" + std::to_string(fds[1]);
        std::vector<char*> env;
        for (char** e = environ; *e; ++e) env.push_back(*e);
        env.push_back(dirEnv.data());
        env.push_back(fdEnv.data());
        env.push_back(nullptr);
        std::string exe = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=PrefsKill.DISABLED_ChildWriter";
        std::string disabled = "--gtest_also_run_disabled_tests";
        // An emulated run (arm64 under qemu) starts the child through the same emulator.
        const char* emulator = std::getenv("LK_START_AGAIN_RUNNER");
        std::string runner = emulator ? emulator : "";
        std::vector<char*> argv;
        if (!runner.empty()) argv.push_back(runner.data());
        for (char* a : {exe.data(), filter.data(), disabled.data()}) argv.push_back(a);
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, runner.empty() ? exe.c_str() : runner.c_str(), nullptr, nullptr, argv.data(),
                              env.data()),
                  0);
        ::close(fds[1]);

        // Kill at a different moment each time, some of them well past the first background checkpoints.
        std::int32_t target = std::uniform_int_distribution<std::int32_t>(50, 3000)(rng);
        std::int32_t last = -1, got = 0;
        bool lockedWhileRunning = false;
        while (::read(fds[0], &got, sizeof got) == sizeof got) {
            last = got;
            if (last == 10 && !lockedWhileRunning) {
                lockedWhileRunning = Prefs::Open(profile.dir).status == Prefs::OpenStatus::Locked;
            }
            if (last >= target) break;
        }
        ::kill(pid, SIGKILL);
        while (::read(fds[0], &got, sizeof got) == sizeof got) last = got;  // writes acknowledged before death
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
        ASSERT_GE(last, target);
        EXPECT_TRUE(lockedWhileRunning) << "the running child's profile must be locked";

        auto opened = Prefs::Open(profile.dir);
        ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok) << opened.message;
        for (std::int32_t i = 0; i <= last; ++i) ASSERT_EQ(opened.prefs->GetInt("n" + std::to_string(i), -1), i);
        for (std::int32_t i = std::max(0, last - 96); i <= last; ++i)
            ASSERT_EQ(std::atoi(opened.prefs->GetString("s" + std::to_string(i % 97)).c_str()) >= i, true);
    }
}

}  // namespace
