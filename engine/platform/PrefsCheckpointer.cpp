// The preference store's checkpoints: a background connection folds the log into the database after a pause
// in writes (or when one is overdue), and the app asks for a full one when it goes to the background.
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqliteExec.h"

namespace engine {
namespace {

// When the background connection folds the log into the database: after this long without writes, or at the
// latest after kMaxDelay or kMaxWritesBehind writes (about 4 KB of log each).
using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(100);
constexpr auto kQuiet = std::chrono::milliseconds(300);
constexpr auto kMaxDelay = std::chrono::seconds(30);
constexpr std::int64_t kMaxWritesBehind = 20000;

}  // namespace

void Prefs::StartCheckpointer() {
    checkpointer_ = std::thread([this] { CheckpointerLoop(); });
}

void Prefs::StopCheckpointer() {
    if (!checkpointer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    checkpointer_.join();
}

void Prefs::CheckpointerLoop() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Log::Errorf("preference checkpointer cannot open {}: {}", path_, db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return;
    }
    // A connection learns that the file is in WAL mode only when it first reads it; until then a checkpoint
    // request is a silent no-op.
    std::string error;
    if (!SqliteExec(db, "SELECT count(*) FROM sqlite_master", &error))
        Log::Warningf("preference checkpointer cannot read {}: {}", path_, error);
    std::int64_t checkpointedAt = 0;
    auto lastCheckpoint = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stop_) {
        std::int64_t writes = writes_.load();
        if (writes == checkpointedAt) {
            // Nothing new: sleep until a write wakes us.
            idle_ = true;
            wake_.wait(lock, [this, checkpointedAt] { return stop_ || writes_.load() != checkpointedAt; });
            continue;
        }
        wake_.wait_for(lock, kPoll, [this] { return stop_; });
        if (stop_) break;
        // On ext4 a write that lands while a checkpoint syncs the database waits for the file system's journal
        // (milliseconds). Writes come in bursts, so wait for a quiet moment, but never let the log grow unbounded.
        auto now = Clock::now();
        writes = writes_.load();
        bool quiet = now - Clock::time_point(Clock::duration(lastWrite_.load())) >= kQuiet;
        bool overdue = now - lastCheckpoint >= kMaxDelay || writes - checkpointedAt >= kMaxWritesBehind;
        if (!quiet && !overdue) continue;
        checkpointedAt = writes;
        lastCheckpoint = now;
        lock.unlock();
        // Passive: copies what it can without taking any lock a writer needs.
        int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Warningf("preference checkpoint failed: {}", sqlite3_errmsg(db));
        lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

void Prefs::AfterWrite() {
    ++writes_;
    lastWrite_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    // Only the first write after a quiet spell pays for waking the checkpointer.
    if (checkpointer_.joinable() && idle_.exchange(false)) {
        std::lock_guard lock(mutex_);
        wake_.notify_one();
    }
}

void Prefs::Checkpoint() {
    if (!db_ || path_ == ":memory:") return;
    // The background connection may be checkpointing right now (then ours is refused as busy): going to the
    // background is worth a short wait for the whole log to be folded in and emptied, so the app leaves no
    // long log behind whatever the background connection was doing.
    for (int attempt = 0; attempt < 50; ++attempt) {
        int logFrames = 0, done = 0;
        int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &done);
        if (rc == SQLITE_OK && done >= logFrames) return;
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
            Log::Warningf("preference checkpoint failed: {}", sqlite3_errmsg(db_));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace engine
