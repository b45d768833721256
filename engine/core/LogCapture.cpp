// Log capture for tests and scripted checks.
#include "engine/core/LogCapture.h"

namespace engine {

// Appends each line a log listener receives to lines_ until destruction, and answers queries by
// scanning that list.
LogCapture::LogCapture() {
    // The lambda holds this, so the object must stay at one address and unregister before it dies.
    id_ = Log::AddListener([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Level and fragment must match on the same line.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
