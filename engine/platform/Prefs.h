// The key-value preference store: integers and texts per key in SQLite (WAL), one profile folder per player.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/PrefsJournal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Prefs {
public:
    enum class OpenStatus {
        Ok,         // opened (or created) the store
        Recovered,  // the old file was corrupt or not a database: moved aside, started empty
        Locked,     // another game runs on this profile
        Failed,     // the folder or the store cannot be used now (full disk, permissions, I/O, a lock held
                    // elsewhere): nothing was moved or changed, the game must not start
    };
    struct OpenResult {
        std::unique_ptr<Prefs> prefs;  // null when Locked or Failed
        OpenStatus status = OpenStatus::Failed;
        std::string message;           // why, for the player's console / the log
        std::string movedAside;        // path of the damaged file kept, when Recovered
    };

    // Opens the store in `profileDir` (created when missing) and locks the profile for this process.
    static OpenResult Open(const std::string& profileDir);
    // A store that lives in memory only (tests, tools).
    static std::unique_ptr<Prefs> OpenInMemory();

    // $XDG_DATA_HOME/lantern-kitchen, or ~/.local/share/lantern-kitchen.
    static std::string DefaultProfileDir();
    static constexpr const char* kFileName = "prefs.db";
    static constexpr const char* kLockName = "prefs.lock";
    // Writes the file still refused at quit; the next open writes them before anything is read.
    static constexpr const char* kJournalName = "prefs.journal";

    // The store the game uses; the app installs it at start, tests install their own.
    static Prefs* Current();
    static void SetCurrent(Prefs* prefs);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    bool HasKey(std::string_view key);
    // What a key holds, for callers that must tell an absent key from one they cannot read.
    enum class Kind { Missing, Integer, Text, Other };
    Kind KindOf(std::string_view key) const;
    // The stored integer whatever its width (nullopt when the key holds no integer).
    std::optional<std::int64_t> GetWideInt(std::string_view key) const;
    size_t KeyCount() const { return values_.size(); }
    // Copies the whole store, as it is now, to a new file beside it named "<store>.<label>-<time>"; returns
    // its path, or an empty text (logged) when it cannot be written. Nothing for an in-memory store. Only the
    // newest kCopiesKept copies of one label are kept.
    std::string KeepCopy(std::string_view label);
    static constexpr size_t kCopiesKept = 3;
    // The default also when the key holds a text, or an integer outside 32 bits (with a warning).
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // The default also when the key holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Each write is its own transaction: once it returns true it survives the process being killed.
    // A write that the file refuses returns false: the value is still kept in memory (reads see it) and is
    // written again before the next write, so nothing is lost once the file takes writes again. Writes still
    // refused at quit get a second of retries, then go to the journal (kJournalName) that Open writes first.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every stored key with its value (an integer or a text), in key order.
    using Entry = std::pair<std::string, std::variant<std::int64_t, std::string>>;
    std::vector<Entry> Entries() const;

    // True while writes are only held in memory (the last write attempt failed).
    bool writesFailing() const { return !pending_.empty(); }
    // Called once each time writes start failing (not on every failed write); the game tells the player.
    void SetOnWritesFailing(std::function<void(const std::string& reason)> callback) {
        onWritesFailing_ = std::move(callback);
    }

    // Folds the log back into the database without blocking writers; the game calls it on pause.
    void Checkpoint();

    const std::string& path() const { return path_; }
    std::int64_t writeCount() const { return writes_; }

private:
    Prefs() = default;
    bool Prepare(std::string* error);
    void StartCheckpointer();
    void StopCheckpointer();
    void CheckpointerLoop();
    void AfterWrite();
    bool Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
    // One write: `value` set (int or text), monostate deletes the key; an empty key with wipe set wipes all.
    using Op = PrefsJournal::Entry;
    bool Apply(const Op& op);
    bool Write(Op op);
    void Hold(Op op);
    bool LoadAll(std::string* error);
    // Quit: the held writes get a last chance, then go to the journal.
    void FlushHeldAtClose();
    void ReplayJournal();
    std::string JournalPath() const;
    void Remember(std::string_view key, std::variant<std::monostate, std::int64_t, std::string> value);

    // Every row, read once at open: this process holds the profile lock, so nobody else changes the file,
    // and reads at start cost a hash lookup instead of a SQLite read transaction each.
    using Value = std::variant<std::monostate, std::int64_t, std::string>;  // monostate: a kind we never write
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    sqlite3_stmt* wipe_ = nullptr;
    std::string path_;
    int lockFd_ = -1;
    bool damaged_ = false;  // the integrity check found damage while opening
    std::atomic<std::int64_t> writes_{0};
    // Writes the file refused, oldest first, waiting to be written again.
    std::vector<Op> pending_;
    bool journalOnDisk_ = false;  // a journal holds writes the file has not taken yet
    std::function<void(const std::string&)> onWritesFailing_;

    // The background checkpointer and its own connection.
    std::thread checkpointer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> idle_{false};
    std::atomic<std::int64_t> lastWrite_{0};  // steady-clock ticks of the last write
};

}  // namespace engine
