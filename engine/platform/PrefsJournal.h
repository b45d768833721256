// The small file beside the preference store that keeps writes the store refused at quit, for the next start.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PrefsJournal {
public:
    // One write: `value` set (int or text), monostate deletes the key; wipe set (and no key) wipes all.
    struct Entry {
        std::string key;
        std::variant<std::monostate, std::int64_t, std::string> value;
        bool wipe = false;
    };

    // Written beside and renamed over `path`, synced: the journal on disk is whole or absent.
    static bool Write(const std::string& path, const std::vector<Entry>& entries, std::string* error);
    // Every entry, or nullopt (with `error`) when the file is unreadable, cut short or not a journal.
    static std::optional<std::vector<Entry>> Read(const std::string& path, std::string* error);
};

}  // namespace engine
