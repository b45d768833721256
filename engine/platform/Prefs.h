// The key-value preference store: integers and texts per key in SQLite (WAL), one profile folder per player.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Prefs {
public:
    enum class OpenStatus {
        Ok,         // opened (or created) the store
        Recovered,  // the old file was damaged: moved aside, started empty
        Locked,     // another game runs on this profile
        Failed,     // the folder or a fresh store could not be made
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

    // The store the game uses; the app installs it at start, tests install their own.
    static Prefs* Current();
    static void SetCurrent(Prefs* prefs);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    bool HasKey(std::string_view key);
    // The default also when the key holds a text.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // The default also when the key holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Each write is its own transaction: once it returns it survives the process being killed.
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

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
    bool LoadAll(std::string* error);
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
    std::atomic<std::int64_t> writes_{0};

    // The background checkpointer and its own connection.
    std::thread checkpointer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> idle_{false};
    std::atomic<std::int64_t> lastWrite_{0};  // steady-clock ticks of the last write
};

}  // namespace engine
