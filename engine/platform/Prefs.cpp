// The preference store on SQLite: synchronous writes on the main thread, checkpoints on a background connection.
#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/PrefsJournal.h"
#include "engine/platform/SqliteExec.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

Prefs* g_current = nullptr;

using Clock = std::chrono::steady_clock;
// How long a write on the main thread waits for a lock another program holds on the file: less than a frame
// can spare. A longer lock makes the write a refused one, held and written later.
constexpr int kWriteWaitMs = 20;
// At quit the held writes get this long in all to go in before they go to the journal.
constexpr auto kQuitRetry = std::chrono::milliseconds(1000);
constexpr int kQuitWaitMs = 100;
// The log is folded into the database by the writing connection itself once it holds this many pages
// (4 KB each): runs that write without pause (headless, scripted) never give the background connection the
// quiet moment it waits for, and a log whose checkpoint never catches up with the writer never starts over.
constexpr int kWalAutoCheckpointPages = 256;

// Leaves the statement ready for the next use and releases its read snapshot, which would block checkpoints.
struct StmtReset {
    sqlite3_stmt* stmt;
    ~StmtReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) { BindText(stmt, 1, key); }

// Runs a pragma that answers one text row, e.g. journal_mode or quick_check.
bool PragmaText(sqlite3* db, const char* sql, std::string* out, std::string* error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *out = text ? reinterpret_cast<const char*>(text) : "";
    }
    bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (!ok) *error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return ok;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a damaged store (and its log) aside under a time-stamped name; never deletes it.
bool MoveAside(const std::string& path, std::string* movedTo, std::string* error) {
    std::string base = path + ".damaged-" + TimeStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) target = base + "-" + std::to_string(n);
    if (fs::exists(path, ec)) {
        fs::rename(path, target, ec);
        if (ec) {
            *error = "cannot move " + path + " aside: " + ec.message();
            return false;
        }
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            *error = "cannot move " + path + suffix + " aside: " + ec.message();
            return false;
        }
    }
    *movedTo = target;
    return true;
}

}  // namespace

Prefs* Prefs::Current() { return g_current; }
void Prefs::SetCurrent(Prefs* prefs) { g_current = prefs; }

std::string Prefs::DefaultProfileDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "lantern-kitchen").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "lantern-kitchen").string();
}

bool Prefs::Prepare(std::string* error) {
    // The store is tiny and single-writer: WAL keeps a write to one append, NORMAL syncs at checkpoints only,
    // which still keeps every committed write when the process is killed.
    if (path_ != ":memory:") {
        std::string mode;
        if (!PragmaText(db_, "PRAGMA journal_mode=WAL", &mode, error)) return false;
        if (mode != "wal") {
            *error = "cannot switch to WAL mode (got '" + mode + "')";
            return false;
        }
        // Checkpoints run on the background connection after a pause in writes; only a log that grew past
        // about 1 MB without one is folded in by the write that crossed it.
        if (!SqliteExec(db_, ("PRAGMA wal_autocheckpoint=" + std::to_string(kWalAutoCheckpointPages)).c_str(),
                        error))
            return false;
        // When the log starts over after a full checkpoint, cut it back instead of keeping its peak size.
        if (!SqliteExec(db_, "PRAGMA journal_size_limit=1048576", error)) return false;
    }
    if (!SqliteExec(db_, "PRAGMA synchronous=NORMAL", error)) return false;
    std::string check;
    if (!PragmaText(db_, "PRAGMA quick_check", &check, error)) return false;
    if (check != "ok") {
        *error = "integrity check failed: " + check.substr(0, 200);
        damaged_ = true;
        return false;
    }
    if (!SqliteExec(db_,
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                    error))
        return false;
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&all_, "SELECT key, value FROM prefs"},
        {&set_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&del_, "DELETE FROM prefs WHERE key = ?1"},
        {&wipe_, "DELETE FROM prefs"},
    };
    for (auto& s : statements) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return LoadAll(error);
}

bool Prefs::LoadAll(std::string* error) {
    values_.clear();
    StmtReset guard{all_};
    int rc;
    while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(all_, 0));
        std::string k(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(all_, 0)));
        switch (sqlite3_column_type(all_, 1)) {
            case SQLITE_INTEGER:
                values_[k] = static_cast<std::int64_t>(sqlite3_column_int64(all_, 1));
                break;
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(all_, 1));
                values_[k] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(all_, 1)));
                break;
            }
            default:
                values_[k] = std::monostate{};
        }
    }
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

Prefs::OpenResult Prefs::Open(const std::string& profileDir) {
    OpenResult result;
    std::error_code ec;
    fs::create_directories(profileDir, ec);
    if (ec) {
        result.message = "cannot create the profile folder " + profileDir + ": " + ec.message();
        Log::Error(result.message);
        return result;
    }
    std::string lockPath = (fs::path(profileDir) / kLockName).string();
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.message = "cannot open the profile lock " + lockPath + ": " + std::strerror(errno);
        Log::Error(result.message);
        return result;
    }
    // One game per profile: two processes must never interleave writes to one player's progress.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            result.status = OpenStatus::Locked;
            result.message = "Lantern Kitchen is already running with the profile folder " + profileDir +
                             "; close that game first or start with another --profile";
        } else {
            result.message = "cannot lock the profile folder " + profileDir + ": " + std::strerror(err);
        }
        Log::Error(result.message);
        return result;
    }

    std::unique_ptr<Prefs> prefs(new Prefs());
    prefs->lockFd_ = fd;
    prefs->path_ = (fs::path(profileDir) / kFileName).string();

    auto tryOpen = [&](std::string* error) {
        if (sqlite3_open_v2(prefs->path_.c_str(), &prefs->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            *error = prefs->db_ ? sqlite3_errmsg(prefs->db_) : "out of memory";
            return false;
        }
        sqlite3_busy_timeout(prefs->db_, kWriteWaitMs);
        return prefs->Prepare(error);
    };
    auto closeDb = [&] {
        for (sqlite3_stmt** s : {&prefs->all_, &prefs->set_, &prefs->del_, &prefs->wipe_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        sqlite3_close_v2(prefs->db_);
        prefs->db_ = nullptr;
    };

    std::string error;
    result.status = OpenStatus::Ok;
    if (!tryOpen(&error)) {
        // Only a file SQLite calls corrupt or not a database is damage. A full disk, a permission problem, an
        // I/O error or a lock held by another program leave an intact store: moving it aside would throw the
        // player's progress away over a passing fault.
        bool damaged = prefs->damaged_;
        if (prefs->db_) {
            int code = sqlite3_extended_errcode(prefs->db_) & 0xff;
            damaged = damaged || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
        }
        closeDb();
        if (!damaged) {
            result.status = OpenStatus::Failed;
            result.message = "the preference store in " + profileDir + " cannot be opened (" + error +
                             "); nothing was changed. Close any program using that folder, free some disk space or fix "
                             "its permissions, then start the game again";
            Log::Error(result.message);
            return result;
        }
        std::string moveError;
        if (!MoveAside(prefs->path_, &result.movedAside, &moveError)) {
            result.status = OpenStatus::Failed;
            result.message = "the preference store " + prefs->path_ + " cannot be opened (" + error + ") and " +
                             moveError;
            Log::Error(result.message);
            return result;
        }
        result.status = OpenStatus::Recovered;
        result.message = "the preference store " + prefs->path_ + " is damaged (" + error + "); kept it as " +
                         result.movedAside + " and started with an empty store";
        Log::Error(result.message);
        // Writes held for the damaged store belong with it, not in a fresh one as a few stray keys.
        if (fs::exists(prefs->JournalPath(), ec)) {
            fs::rename(prefs->JournalPath(), result.movedAside + ".journal", ec);
            if (!ec) Log::Warningf("kept its journal of held writes as {}.journal", result.movedAside);
        }
        std::string freshError;
        prefs->damaged_ = false;
        if (!tryOpen(&freshError)) {
            closeDb();
            result.status = OpenStatus::Failed;
            result.message = "cannot create the preference store " + prefs->path_ + ": " + freshError;
            Log::Error(result.message);
            return result;
        }
    }
    prefs->ReplayJournal();
    prefs->StartCheckpointer();
    result.prefs = std::move(prefs);
    return result;
}

std::unique_ptr<Prefs> Prefs::OpenInMemory() {
    std::unique_ptr<Prefs> prefs(new Prefs());
    prefs->path_ = ":memory:";
    std::string error;
    if (sqlite3_open(":memory:", &prefs->db_) != SQLITE_OK || !prefs->Prepare(&error)) {
        Log::Errorf("cannot open an in-memory preference store: {}", error);
        return nullptr;
    }
    return prefs;
}

Prefs::~Prefs() {
    StopCheckpointer();
    FlushHeldAtClose();
    for (sqlite3_stmt* s : {all_, set_, del_, wipe_}) sqlite3_finalize(s);
    if (db_) sqlite3_close_v2(db_);
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the profile lock
    if (g_current == this) g_current = nullptr;
}

bool Prefs::Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    // While writes are being held, one line said so; a line per write would flood the log.
    if (pending_.empty())
        Log::Errorf("preference {} failed for key '{}': {}", what, key.substr(0, 80), sqlite3_errmsg(db_));
    return false;
}

bool Prefs::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::int64_t* v = std::get_if<std::int64_t>(&it->second);
    if (!v) return defaultValue;
    // Cutting a wider number to 32 bits would make up a value (4294967297 would read as 1).
    if (*v < INT32_MIN || *v > INT32_MAX) {
        Log::Warningf("stored integer for key '{}' is out of range ({}); using {}", key.substr(0, 80), *v,
                      defaultValue);
        return defaultValue;
    }
    return static_cast<std::int32_t>(*v);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool Prefs::Apply(const Op& op) {
    sqlite3_stmt* stmt = op.wipe ? wipe_ : op.value.index() == 0 ? del_ : set_;
    StmtReset guard{stmt};
    if (!op.wipe) BindKey(stmt, op.key);
    if (const auto* i = std::get_if<std::int64_t>(&op.value)) sqlite3_bind_int64(stmt, 2, *i);
    if (const auto* t = std::get_if<std::string>(&op.value)) BindText(stmt, 2, *t);
    return Step(stmt, op.wipe ? "wipe" : op.value.index() == 0 ? "delete" : "write", op.wipe ? "*" : op.key);
}

// Keeps a refused write for later; a newer write of the same key replaces the older one, a wipe replaces all.
void Prefs::Hold(Op op) {
    if (op.wipe) pending_.clear();
    else std::erase_if(pending_, [&](const Op& p) { return !p.wipe && p.key == op.key; });
    pending_.push_back(std::move(op));
}

bool Prefs::Write(Op op) {
    // The value is the player's either way: reads see it at once, whether the file takes it now or later.
    if (op.wipe) {
        values_.clear();
    } else if (op.value.index() == 0) {
        if (auto it = values_.find(op.key); it != values_.end()) values_.erase(it);
    } else {
        Remember(op.key, op.value);
    }
    bool wasFailing = !pending_.empty();
    // Earlier refused writes go first, so the file never holds a newer value under an older one.
    while (!pending_.empty()) {
        if (!Apply(pending_.front())) break;
        pending_.erase(pending_.begin());
    }
    bool ok = pending_.empty() && Apply(op);
    if (!ok) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "no store";
        Hold(std::move(op));
        // A lock held by another program would make every write wait the busy timeout; while writes fail,
        // try once and keep going.
        if (db_) sqlite3_busy_timeout(db_, 0);
        if (!wasFailing && onWritesFailing_) onWritesFailing_(reason);
        return false;
    }
    if (wasFailing) {
        if (db_) sqlite3_busy_timeout(db_, kWriteWaitMs);
        Log::Info("preference store takes writes again; the held values are saved");
        if (journalOnDisk_) {
            std::error_code ec;
            fs::remove(JournalPath(), ec);
            journalOnDisk_ = false;
        }
    }
    AfterWrite();
    return true;
}

bool Prefs::SetInt(std::string_view key, std::int32_t value) {
    return Write(Op{std::string(key), static_cast<std::int64_t>(value)});
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(Op{std::string(key), std::string(value)});
}

void Prefs::Remember(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
}

bool Prefs::DeleteKey(std::string_view key) { return Write(Op{std::string(key), std::monostate{}}); }

bool Prefs::DeleteAll() { return Write(Op{{}, std::monostate{}, true}); }

Prefs::Kind Prefs::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return Kind::Missing;
    if (std::holds_alternative<std::int64_t>(it->second)) return Kind::Integer;
    if (std::holds_alternative<std::string>(it->second)) return Kind::Text;
    return Kind::Other;
}

std::optional<std::int64_t> Prefs::GetWideInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const std::int64_t* v = std::get_if<std::int64_t>(&it->second);
    return v ? std::optional<std::int64_t>(*v) : std::nullopt;
}

std::string Prefs::KeepCopy(std::string_view label) {
    if (!db_ || path_ == ":memory:") return {};
    std::string base = path_ + "." + std::string(label) + "-" + TimeStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    sqlite3* copy = nullptr;
    std::string error;
    if (sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main")) {
            int rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE) error = sqlite3_errstr(rc);
        } else {
            error = sqlite3_errmsg(copy);
        }
    } else {
        error = copy ? sqlite3_errmsg(copy) : "out of memory";
    }
    sqlite3_close_v2(copy);
    if (!error.empty()) {
        fs::remove(target, ec);
        Log::Errorf("cannot copy the preference store to {}: {}", target, error);
        return {};
    }
    // The newest few copies of a kind are enough; a player who leaves the tutorial every day must not fill
    // the folder. The older names sort by their time stamps; the new one is the newest whatever its name.
    std::vector<fs::path> older;
    std::string prefix = fs::path(path_).filename().string() + "." + std::string(label) + "-";
    for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.path() != fs::path(target))
            older.push_back(entry.path());
    std::sort(older.begin(), older.end());
    for (size_t i = 0; i + kCopiesKept < older.size() + 1; ++i) fs::remove(older[i], ec);
    return target;
}

std::string Prefs::JournalPath() const { return (fs::path(path_).parent_path() / kJournalName).string(); }

void Prefs::FlushHeldAtClose() {
    if (pending_.empty() || !db_ || path_ == ":memory:") return;
    size_t held = pending_.size();
    // Whatever held the file may let go in a moment (a backup tool, a sync client).
    sqlite3_busy_timeout(db_, kQuitWaitMs);
    auto deadline = Clock::now() + kQuitRetry;
    do {
        while (!pending_.empty() && Apply(pending_.front())) pending_.erase(pending_.begin());
        if (pending_.empty()) {
            Log::Infof("preference store took the {} held writes at quit", held);
            if (journalOnDisk_) {
                std::error_code ec;
                fs::remove(JournalPath(), ec);
            }
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < deadline);
    std::string why = sqlite3_errmsg(db_);
    std::string error;
    if (PrefsJournal::Write(JournalPath(), pending_, &error)) {
        Log::Warningf("preference store still refuses writes at quit ({}); kept {} held writes in {}, the next "
                      "start writes them",
                      why, pending_.size(), JournalPath());
    } else {
        Log::Errorf("preference store refuses writes at quit ({}) and the journal {} cannot be written ({}); {} "
                    "held writes are lost",
                    why, JournalPath(), error, pending_.size());
    }
}

void Prefs::ReplayJournal() {
    std::string path = JournalPath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::string error;
    std::optional<std::vector<Op>> ops = PrefsJournal::Read(path, &error);
    if (!ops) {
        std::string aside = path + ".damaged-" + TimeStamp();
        fs::rename(path, aside, ec);
        Log::Errorf("the journal of held writes {} cannot be used ({}); kept it as {} and wrote none of it", path,
                    error, aside);
        return;
    }
    journalOnDisk_ = true;
    size_t count = ops->size();
    for (Op& op : *ops) Write(std::move(op));
    if (pending_.empty()) {
        fs::remove(path, ec);
        journalOnDisk_ = false;
        Log::Infof("wrote the {} writes held at the last quit from {}", count, path);
    } else {
        Log::Warningf("the {} writes held at the last quit ({}) are still refused; they stay held", count, path);
    }
}

std::vector<Prefs::Entry> Prefs::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int64_t>(&value))
            entries.emplace_back(key, *i);
        else if (const auto* t = std::get_if<std::string>(&value))
            entries.emplace_back(key, *t);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return entries;
}

}  // namespace engine
