// Save file writing, checking and importing.
#include "SaveFile.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <variant>

#include "SaveValueCheck.h"
#include "SessionRecorder.h"
#include "StoreDigest.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace SaveFile {

// Turns the preference store into a checksummed JSON document and back. Export writes Document's
// text beside the target and renames it into place; Read limits the size and hands the text to
// Parse, which checks identity, structure, checksum and then each value before returning entries.
// Import expects entries that have passed Parse: it exports the current store as a backup,
// replaces the contents and reads them back to compare, rewriting the old entries on a mismatch.
// Failures are reported through a false or empty result with the reason in `error`.
std::string Document(const std::vector<engine::Prefs::Entry>& entries) {
    engine::Json values = engine::Json::object();
    for (const auto& [key, value] : entries) std::visit([&, k = key](const auto& v) { values[k] = v; }, value);
    // The digest covers the entries rather than the JSON text, so a change of spacing alone does
    // not break the checksum. Parse does not read "build", "exported" or "keys"; they are there
    // for a person.
    engine::Json doc = {{"format", kFormat},
                        {"version", kVersion},
                        {"build", SessionRecorder::BuildId()},
                        {"exported", engine::Clock::SystemNow().ToString()},
                        {"keys", entries.size()},
                        {"entries", std::move(values)},
                        {"checksum", "sha256:" + StoreDigest::Of(entries)}};
    // The strict handler throws on text that is not valid UTF-8, which Export catches, instead of
    // quietly storing altered text.
    return doc.dump(2, ' ', false, engine::Json::error_handler_t::strict) + "\n";
}

bool Export(const engine::Prefs& store, const std::filesystem::path& path, std::string& error) {
    std::string text;
    // The text is built before any file is opened, so a bad string leaves the disk untouched.
    try {
        text = Document(store.Entries());
    } catch (const std::exception& e) {
        error = std::string("a stored text is not valid UTF-8: ") + e.what();
        return false;
    }
    std::filesystem::path tmp = path;
    // Appends to the whole name, so "a.json" gives "a.json.part" in the same directory, which lets
    // the rename stay within one file system.
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered data may fail only when it is pushed out, so the stream is flushed before its
        // state is tested. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            error = "cannot write '" + tmp.string() + "'";
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot write '" + path.string() + "': " + ec.message();
        // Reuses `ec`, which is fine only because the message above has already been built from
        // it.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<engine::Prefs::Entry>> Read(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The size is asked for first, so an oversized file is refused without being loaded.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the save file '" + path.string() + "': " + ec.message();
        return std::nullopt;
    }
    // The limit is 16 << 20 = 16777216 bytes; a file of exactly that size still passes.
    if (size > kMaxBytes) {
        error = "the save file '" + path.string() + "' is larger than 16 MB: not a saved game";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the failure bit on `text`, not on `in`, so it gets past this test and
    // Parse rejects it as no JSON document.
    if (!in) {
        error = "cannot read the save file '" + path.string() + "'";
        return std::nullopt;
    }
    return Parse(text.str(), error);
}

std::optional<std::vector<engine::Prefs::Entry>> Parse(const std::string& text, std::string& error) {
    engine::Json doc = engine::ParseJsonOrDiscard(text);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the save file is not a JSON document (cut off or damaged)";
        return std::nullopt;
    }
    if (!doc.contains("format") || doc["format"] != kFormat) {
        error = "the file is not a saved game of this game";
        return std::nullopt;
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer()) {
        error = "the save file has no version";
        return std::nullopt;
    }
    // With kVersion at 1, a 2 is reported as made by a newer game and a 0 as unknown.
    if (auto version = doc["version"].get<std::int64_t>(); version != kVersion) {
        error = version > kVersion ? "the save file is of version " + std::to_string(version) +
                                         ", made by a newer game: update the game first"
                                   : "the save file is of an unknown version " + std::to_string(version);
        return std::nullopt;
    }
    if (!doc.contains("entries") || !doc["entries"].is_object() || !doc.contains("checksum") ||
        !doc["checksum"].is_string()) {
        error = "the save file lacks its entries or its checksum";
        return std::nullopt;
    }
    std::vector<engine::Prefs::Entry> entries;
    // Fractions, booleans, nulls and nested values all end in the error branch, since the store
    // holds just integers and strings.
    for (const auto& [key, value] : doc["entries"].items()) {
        if (value.is_number_integer())
            entries.emplace_back(key, value.get<std::int64_t>());
        else if (value.is_string())
            entries.emplace_back(key, value.get<std::string>());
        else {
            error = "the stored value of '" + key + "' is neither a whole number nor a text";
            return std::nullopt;
        }
    }
    // Compared before the value checks, so a damaged file is reported as damaged and not as
    // holding a strange value.
    if (doc["checksum"].get<std::string>() != "sha256:" + StoreDigest::Of(entries)) {
        error = "the save file's checksum does not match its entries: it was changed or damaged";
        return std::nullopt;
    }
    for (const auto& entry : entries)
        if (std::string why = SaveValueCheck::Check(entry); !why.empty()) {
            error = "the save file cannot be read by the game: " + why;
            return std::nullopt;
        }
    return entries;
}

namespace {
// Empties the store and writes the entries one by one. Each setter stands left of `&& ok`, so it
// runs even after an earlier failure; the other way round, one failure would skip all later keys.
// The cast to 32 bits keeps the value of entries from Parse, whose check refuses wider ones.
bool WriteAll(engine::Prefs& store, const std::vector<engine::Prefs::Entry>& entries) {
    bool ok = store.DeleteAll();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int64_t>(&value))
            ok = store.SetInt(key, static_cast<std::int32_t>(*i)) && ok;
        else
            ok = store.SetString(key, std::get<std::string>(value)) && ok;
    }
    store.Checkpoint();
    return ok && !store.writesFailing();
}
}  // namespace

bool Import(engine::Prefs& store, const std::vector<engine::Prefs::Entry>& entries,
            const std::filesystem::path& backup, std::string& error) {
    // Taken before anything changes, as this copy is what the fallback below writes back.
    std::vector<engine::Prefs::Entry> old = store.Entries();
    // The backup comes first; if it fails, the store has not been touched.
    if (!Export(store, backup, error)) {
        error = "the old store could not be kept, so nothing was imported: " + error;
        return false;
    }
    // Reading back catches a value the setters accepted but stored differently. Vectors compare in
    // sequence, so `entries` must be in the order the store lists them.
    if (WriteAll(store, entries) && store.Entries() == entries) return true;
    error = "the store did not take the imported entries; the old ones were put back (a copy is in '" +
            backup.string() + "')";
    WriteAll(store, old);
    return false;
}

std::filesystem::path BackupPath(const std::filesystem::path& profileDir) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // The stamp is eight digits, a dash and six digits: 15 characters, which fit the buffer with
    // the terminator.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path path = profileDir / ("prefs-before-import-" + std::string(stamp) + ".json");
    // Two imports in one second keep both copies.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = profileDir / ("prefs-before-import-" + std::string(stamp) + "-" + std::to_string(n) + ".json");
    return path;
}

}  // namespace SaveFile
