// The preference store under passing faults: an intact store is never moved aside, refused writes are held
// and written later, and numbers the store cannot hold as asked read as the caller's default.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "data/TempProfile.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "support/AppProcess.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A second connection of another program, holding the file's write lock until it goes.
struct ForeignLock {
    sqlite3* db = nullptr;
    explicit ForeignLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db);
        // Takes the write lock at once instead of at the first write. The store keeps a
        // write-ahead log, so its own connection can still read meanwhile.
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ForeignLock() {
        // The transaction changed nothing, so the commit merely gives the lock back.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

// Leaves a closed store with `progress` set to 42, the value later checks look for. The store
// closes when `opened` goes out of scope, which frees the profile for the next `Open`. A failed
// ASSERT returns from this helper but does not stop the calling test.
void MakeStore(const std::string& dir) {
    auto opened = Prefs::Open(dir);
    ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok) << opened.message;
    opened.prefs->SetInt("progress", 42);
}

TEST(PrefsFaults, AStoreThatCannotBeOpenedNowIsLeftAloneAndRefused) {
    struct Case {
        const char* name;
        // Null for the lock case, because that fault needs a connection which stays open during
        // the test; the loop sets it up itself.
        void (*fault)(const std::string& dir);
    };
    const Case cases[] = {
        {"a folder where the log file goes",
         [](const std::string& dir) { fs::create_directory(fs::path(dir) / "prefs.db-wal"); }},
        {"another program holds the file in exclusive mode", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lktest::TempProfile profile;
        MakeStore(profile.dir);
        fs::path file = fs::path(profile.dir) / Prefs::kFileName;
        sqlite3* foreign = nullptr;
        if (c.fault) {
            c.fault(profile.dir);
        } else {
            sqlite3_open(file.c_str(), &foreign);
            // Exclusive locking mode goes further than ForeignLock: it keeps out readers as well,
            // so `Open` cannot even look at the store. The inserted row is never committed; the
            // rollback below discards it.
            sqlite3_exec(foreign, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('x', 1)",
                         nullptr, nullptr, nullptr);
        }
        // Taken after the fault is in place, so any later difference comes from `Open`.
        std::string before = ReadFile(file);
        LogCapture log;
        {
        auto opened = Prefs::Open(profile.dir);
        EXPECT_EQ(opened.status, Prefs::OpenStatus::Failed) << opened.message;
        EXPECT_EQ(opened.prefs, nullptr);
        EXPECT_TRUE(opened.movedAside.empty());
        EXPECT_NE(opened.message.find(profile.dir), std::string::npos) << opened.message;
        EXPECT_EQ(ReadFile(file), before) << "the intact store stays where it is";
        // A store judged damaged would be renamed to something with "damaged" in it. A passing
        // fault must not cause that, so no such name may appear in the folder.
        for (const auto& entry : fs::directory_iterator(profile.dir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        }
        if (foreign) {
            // Both steps are needed: in exclusive mode the connection keeps its file lock after
            // the rollback, until it is closed.
            sqlite3_exec(foreign, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(foreign);
        } else {
            fs::remove(fs::path(profile.dir) / "prefs.db-wal");
        }
        auto again = Prefs::Open(profile.dir);
        ASSERT_EQ(again.status, Prefs::OpenStatus::Ok) << again.message;
        EXPECT_EQ(again.prefs->GetInt("progress"), 42) << "the progress is still there once the fault passes";
    }
}

TEST(PrefsFaults, RefusedWritesAreHeldTheFailureIsToldOnceAndTheyAreWrittenLater) {
    lktest::TempProfile profile;
    MakeStore(profile.dir);
    auto opened = Prefs::Open(profile.dir);
    ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok);
    // Refers to the object owned by `opened`, so it must not be used after the reset further down.
    Prefs& p = *opened.prefs;
    int told = 0;
    p.SetOnWritesFailing([&](const std::string&) { ++told; });
    {
        ForeignLock lock((fs::path(profile.dir) / Prefs::kFileName).string());
        LogCapture log;
        EXPECT_FALSE(p.SetInt("coins", 100));
        EXPECT_TRUE(p.writesFailing());
        EXPECT_EQ(p.GetInt("coins"), 100) << "the game plays on with the value";
        // The newer value replaces the held 100. After the reopen `coins` must be 150, which shows
        // that the last held value per key wins.
        EXPECT_FALSE(p.SetInt("coins", 150));
        EXPECT_FALSE(p.SetString("name", "聚香居"));
        EXPECT_FALSE(p.DeleteKey("progress"));
        EXPECT_EQ(told, 1) << "told once, not on every write";
        // The file still contains `progress` at this point; the held delete has to hide it from
        // readers.
        EXPECT_FALSE(p.HasKey("progress"));
    }
    // One accepted write is enough to bring the held ones along: after it the store no longer
    // counts as failing, and the reopen finds `coins`, `name` and the deletion in place.
    EXPECT_TRUE(p.SetInt("level", 3)) << "the file takes writes again";
    EXPECT_FALSE(p.writesFailing());
    // Closes the store first, because a second `Open` on a profile in use is refused as locked.
    opened.prefs.reset();
    auto reopened = Prefs::Open(profile.dir);
    ASSERT_EQ(reopened.status, Prefs::OpenStatus::Ok);
    EXPECT_EQ(reopened.prefs->GetInt("coins"), 150);
    EXPECT_EQ(reopened.prefs->GetString("name"), "聚香居");
    EXPECT_EQ(reopened.prefs->GetInt("level"), 3);
    EXPECT_FALSE(reopened.prefs->HasKey("progress"));
}

TEST(PrefsFaults, WritesStillRefusedAtQuitGoToAJournalThatTheNextStartWrites) {
    lktest::TempProfile profile;
    MakeStore(profile.dir);
    fs::path journal = fs::path(profile.dir) / Prefs::kJournalName;
    // The length is given because a plain C string would end at the NUL and lose the last two of
    // the five bytes.
    const std::string odd("a\nb\0c", 5);  // raw bytes and newlines survive the journal
    {
        auto opened = Prefs::Open(profile.dir);
        ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok);
        // This write comes before the lock and reaches the file. The later 42100 is refused, so
        // reading 42100 after the restart proves that the journal was applied over the older
        // 42000.
        opened.prefs->SetInt("coins", 42000);
        ForeignLock lock((fs::path(profile.dir) / Prefs::kFileName).string());
        LogCapture log;
        EXPECT_FALSE(opened.prefs->SetInt("coins", 42100));
        opened.prefs->SetString("outfit", odd);
        opened.prefs->DeleteKey("progress");
        // The reset has to happen inside the lock's scope. With the lock gone, the held writes
        // could go into the store and no journal would be needed.
        opened.prefs.reset();  // quit with the lock still held
        EXPECT_TRUE(fs::exists(journal));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, Prefs::kJournalName)) << "the log says where they went";
    }
    LogCapture log;
    auto next = Prefs::Open(profile.dir);
    ASSERT_EQ(next.status, Prefs::OpenStatus::Ok);
    EXPECT_EQ(next.prefs->GetInt("coins"), 42100);
    EXPECT_EQ(next.prefs->GetString("outfit"), odd);
    EXPECT_FALSE(next.prefs->HasKey("progress"));
    EXPECT_FALSE(fs::exists(journal)) << "written, so gone";
    next.prefs.reset();
    // The journal is gone by now, so this value can come from nowhere but the store.
    auto third = Prefs::Open(profile.dir);
    EXPECT_EQ(third.prefs->GetInt("coins"), 42100) << "in the file itself, not only replayed";
}

TEST(PrefsFaults, ACutOrForeignJournalIsKeptAsideAndNoneOfItIsWritten) {
    // The first body holds a complete record for `coins` and lacks just the end line, yet `coins`
    // must stay absent: a journal is applied whole or not at all. In the second, 999 claims far
    // more text than follows.
    const char* bodies[] = {
        "lantern-kitchen prefs journal 1\nI 5 7\ncoins\n",             // no end line
        "lantern-kitchen prefs journal 1\nS 5 999\ncoins12\nend\n",     // a text longer than the file
        "something else\nend\n",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        lktest::TempProfile profile;
        MakeStore(profile.dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // `Open` looks for it.
        std::ofstream(fs::path(profile.dir) / Prefs::kJournalName) << body;
        LogCapture log;
        auto opened = Prefs::Open(profile.dir);
        // The status is Ok, not Recovered: a bad journal says nothing against the store itself,
        // which keeps its 42.
        ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok);
        EXPECT_EQ(opened.prefs->GetInt("progress"), 42);
        EXPECT_FALSE(opened.prefs->HasKey("coins"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.journal.damaged-"));
        EXPECT_FALSE(fs::exists(fs::path(profile.dir) / Prefs::kJournalName));
    }
}

// Headless and scripted runs write without a pause; the log must still start over now and then.
TEST(PrefsFaults, TheLogStaysSmallUnderWritesThatNeverPause) {
    lktest::TempProfile profile;
    auto opened = Prefs::Open(profile.dir);
    ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok);
    fs::path wal = fs::path(profile.dir) / (std::string(Prefs::kFileName) + "-wal");
    std::uintmax_t largest = 0;
    // If each write logs one 4 KB page, 4000 writes add up to about 16 MB, well over the 3 MB
    // limit below. The test can therefore pass only if the log starts over along the way.
    const std::string value(600, 'v');
    for (int i = 0; i < 4000; ++i) {
        // Fifty keys are reused, so the store stays small while the log takes the load. The
        // appended number makes every value differ from the one it replaces.
        opened.prefs->SetString("key" + std::to_string(i % 50), value + std::to_string(i));
        if (i % 100 == 0) {
            std::error_code ec;
            // On an error `file_size` returns the largest possible number, so a missing log fails
            // the limit below instead of passing unnoticed.
            largest = std::max(largest, fs::file_size(wal, ec));
        }
    }
    EXPECT_LT(largest, 3u << 20) << "the log grew to " << largest << " bytes";
}

TEST(PrefsFaults, CopiesHoldTheStoreAndOnlyTheNewestFewAreKept) {
    lktest::TempProfile profile;
    MakeStore(profile.dir);
    auto opened = Prefs::Open(profile.dir);
    ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok);
    std::string last;
    // Makes five copies in a row; `last` ends up as the path of the newest, which must survive the
    // clearing out.
    for (int i = 0; i < 5; ++i) last = opened.prefs->KeepCopy("cleared");
    ASSERT_FALSE(last.empty());
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(profile.dir))
        copies += entry.path().filename().string().rfind("prefs.db.cleared-", 0) == 0;
    EXPECT_EQ(copies, static_cast<int>(Prefs::kCopiesKept));
    sqlite3* db = nullptr;
    // Opens the copy with SQLite directly, to show that it is a complete database on its own.
    sqlite3_open(last.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'progress'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 42);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(PrefsFaults, IntegersBeyond32BitsReadAsTheDefault) {
    lktest::TempProfile profile;
    MakeStore(profile.dir);
    {
        sqlite3* db = nullptr;
        sqlite3_open((fs::path(profile.dir) / Prefs::kFileName).c_str(), &db);
        // Plain SQL puts the numbers in without passing through `SetInt`. The table exists because
        // MakeStore ran first.
        sqlite3_exec(db,
                     "INSERT OR REPLACE INTO prefs VALUES('wide', 4294967297), ('low', -2147483649),"
                     "('edge', 2147483647)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto opened = Prefs::Open(profile.dir);
    ASSERT_EQ(opened.status, Prefs::OpenStatus::Ok);
    LogCapture log;
    EXPECT_EQ(opened.prefs->GetInt("wide", 0), 0) << "4294967297 must not read as 1";
    // -2147483649 is one below the smallest 32-bit integer and would wrap to 2147483647 if cut.
    // The default of 5 shows that the caller's value comes back, not a fixed zero.
    EXPECT_EQ(opened.prefs->GetInt("low", 5), 5);
    // The largest 32-bit integer is still in range and must be returned as it is.
    EXPECT_EQ(opened.prefs->GetInt("edge"), 2147483647);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of range"));
}

}  // namespace

namespace {

// The player is told on screen, once, that the old saved game was damaged; the log names the kept copy.
TEST(PrefsFaults, ADamagedStoreIsToldToThePlayerOnceAndTheLogNamesTheCopy) {
    lktest::TempProfile profile;
    // 8192 bytes of one letter have no SQLite header, so the file cannot be read as a database.
    std::ofstream(fs::path(profile.dir) / Prefs::kFileName, std::ios::binary) << std::string(8192, 'x');
    fs::path script = fs::path(profile.dir) / "check.qa";
    // The message is compared by the script inside the app; this test sees just the exit code and
    // the output.
    std::ofstream(script) << "wait 1\nexpect tips == \"存档已损坏，已保留一份副本并重新开始\"\n";
    lktest::AppResult r = lktest::RunApp("--headless --profile " + profile.dir + " --script " + script.string());
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("prefs.db.damaged-"), std::string::npos) << r.output;
    // The next start finds a sound store and says nothing.
    std::ofstream(script, std::ios::trunc) << "wait 1\nexpect tips == none\n";
    r = lktest::RunApp("--headless --profile " + profile.dir + " --script " + script.string());
    EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
