// The journal's text form: a header line, then per write "I <key bytes> <value>", "S <key bytes> <value bytes>",
// "D <key bytes>" or "W" (wipe) on a line, followed by the raw key (and text) and a newline; a closing "end"
// line tells a whole file from a cut one. Keys and texts are raw bytes, so any stored value survives.
#include "engine/platform/PrefsJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Turns a list of held writes into one byte string and back, so they can outlast the process.
// Write builds the whole text in memory before it touches the disk, then fills a side file and
// renames it into place; Read loads the file whole and parses it in one forward pass. Both keep
// the entries in order, which matters because a later wipe or delete undoes earlier sets. Read
// hands entries back only once the closing line is reached, so a caller gets the full list or
// none.
constexpr std::string_view kHeader = "lantern-kitchen prefs journal 1\n";

template <class T>
bool ReadNumber(std::string_view s, T& out) {
    // from_chars reports overflow through e and stops at the first byte that is no digit;
    // requiring p to reach the end refuses "12x" although 12 was parsed.
    auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), out);
    return e == std::errc() && p == s.data() + s.size() && !s.empty();
}

}  // namespace

bool PrefsJournal::Write(const std::string& path, const std::vector<Entry>& entries, std::string* error) {
    std::string out(kHeader);
    for (const Entry& e : entries) {
        // Tested first because a wipe entry also holds monostate and would otherwise be written as
        // a delete of an empty key.
        if (e.wipe) {
            out += "W\n";
        } else if (const auto* i = std::get_if<std::int64_t>(&e.value)) {
            out += "I " + std::to_string(e.key.size()) + " " + std::to_string(*i) + "\n" + e.key + "\n";
        } else if (const auto* t = std::get_if<std::string>(&e.value)) {
            out += "S " + std::to_string(e.key.size()) + " " + std::to_string(t->size()) + "\n" + e.key + *t + "\n";
        } else {
            out += "D " + std::to_string(e.key.size()) + "\n" + e.key + "\n";
        }
    }
    out += "end\n";
    std::string side = path + ".new";
    int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    int err = 0;
    while (done < out.size()) {
        ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes no bytes sets no errno, so it is reported as a full disk instead
            // of looping forever.
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Synced before the rename, so path never switches to contents that failed to sync; an error
    // up to here skips the rename and leaves an older journal in place.
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && std::rename(side.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(side.c_str());
        *error = std::strerror(err);
        return false;
    }
    return true;
}

std::optional<std::vector<PrefsJournal::Entry>> PrefsJournal::Read(const std::string& path, std::string* error) {
    std::string text;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = std::strerror(errno);
        return std::nullopt;
    }
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    // Saved before close, which may overwrite errno.
    int readErr = n < 0 ? errno : 0;
    ::close(fd);
    if (readErr) {
        *error = std::strerror(readErr);
        return std::nullopt;
    }
    if (text.compare(0, kHeader.size(), kHeader) != 0) {
        *error = "not a journal of held writes";
        return std::nullopt;
    }
    size_t at = kHeader.size();
    auto take = [&](size_t count, std::string& out) {
        // at never passes text.size(), so this subtraction cannot wrap, while at + count could
        // with a huge length from a damaged file.
        if (count > text.size() - at) return false;
        out.assign(text, at, count);
        at += count;
        return true;
    };
    std::vector<Entry> entries;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos) break;
        std::string_view head(text.data() + at, nl - at);
        at = nl + 1;
        if (head == "end") {
            if (at == text.size()) return entries;
            break;
        }
        if (head == "W") {
            entries.push_back(Entry{{}, std::monostate{}, true});
            continue;
        }
        if (head.size() < 3 || head[1] != ' ') break;
        char kind = head[0];
        head.remove_prefix(2);
        size_t space = head.find(' ');
        std::string_view rest = space == std::string_view::npos ? std::string_view{} : head.substr(space + 1);
        size_t keyBytes = 0;
        if (!ReadNumber(head.substr(0, space), keyBytes)) break;
        Entry e;
        if (kind == 'I') {
            std::int64_t v = 0;
            if (!ReadNumber(rest, v) || !take(keyBytes, e.key)) break;
            e.value = v;
        } else if (kind == 'S') {
            size_t valueBytes = 0;
            std::string value;
            // Key and text are split by length alone: for "S 3 2" followed by "volon", the first
            // take yields "vol" and the second "on", leaving at on the newline checked below.
            if (!ReadNumber(rest, valueBytes) || !take(keyBytes, e.key) || !take(valueBytes, value)) break;
            e.value = std::move(value);
        } else if (kind == 'D' && space == std::string_view::npos) {
            if (!take(keyBytes, e.key)) break;
        } else {
            break;
        }
        std::string end;
        if (!take(1, end) || end != "\n") break;
        entries.push_back(std::move(e));
    }
    *error = "cut short or damaged";
    return std::nullopt;
}

}  // namespace engine
