// Regular expressions over UTF-8 text (PCRE2 in UTF mode): a pattern is compiled once and matched often.
// \d and the other escapes stay ASCII; a character class such as [一-龥] counts code points, not bytes.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Regex {
public:
    // An invalid pattern (or one that is not valid UTF-8) leaves the regex unusable: ok() is false, error()
    // says why, and every match fails.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool ok() const { return code_ != nullptr; }
    const std::string& error() const { return error_; }
    // Whether the pattern matches somewhere in the text (anchor it with ^ and $ to test the whole text;
    // $ matches only at the very end, never before a final line break). Text that is not valid UTF-8 does not
    // match.
    bool IsMatch(std::string_view text) const;

    // One-off form.
    static bool IsMatch(std::string_view text, std::string_view pattern);

private:
    struct Code;
    Code* code_ = nullptr;
    std::string error_;
};

}  // namespace engine
