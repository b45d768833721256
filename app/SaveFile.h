// A saved game as one file a person can read and move between machines: every stored key and value in a
// versioned JSON document with a checksum. Reading checks everything before anything is changed.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"

namespace SaveFile {

inline constexpr const char* kFormat = "lantern-kitchen save";
inline constexpr int kVersion = 1;
// No real save is near this; a larger file is the wrong file.
inline constexpr std::uintmax_t kMaxBytes = 16u << 20;

// The document of the store's entries (key order, pretty-printed).
std::string Document(const std::vector<engine::Prefs::Entry>& entries);
// Writes the store to `path` through a temporary file, so a failed write leaves no half file. False with `error`.
bool Export(const engine::Prefs& store, const std::filesystem::path& path, std::string& error);

// The entries of a save file, or nullopt with `error` saying what is wrong: not readable, too large, not
// JSON, another format, a newer version, a wrong checksum, or a value whose type or range the game's
// readers refuse.
std::optional<std::vector<engine::Prefs::Entry>> Read(const std::filesystem::path& path, std::string& error);
std::optional<std::vector<engine::Prefs::Entry>> Parse(const std::string& text, std::string& error);

// Replaces the store's contents with `entries` after writing the old contents to `backup`. On a failed
// write the old contents are put back. False with `error`; the backup stays either way.
bool Import(engine::Prefs& store, const std::vector<engine::Prefs::Entry>& entries,
            const std::filesystem::path& backup, std::string& error);
// Where Import keeps the old store of a profile: beside the store, named for the moment.
std::filesystem::path BackupPath(const std::filesystem::path& profileDir);

}  // namespace SaveFile
