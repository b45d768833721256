// PCRE2 behind Regex: compiled with UTF checks, matched with a per-call match block.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "engine/platform/Regex.h"

#include <pcre2.h>

namespace engine {

// Owns one compiled PCRE2 pattern, built by the constructor and searched by IsMatch. A pattern
// that does not compile leaves its reason in error_ and no code, and IsMatch then answers false.
struct Regex::Code {
    pcre2_code* re = nullptr;
};

Regex::Regex(std::string_view pattern) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // With DOLLAR_ENDONLY, "a$" does not match "a\n"; by default "$" would also match before a
    // final newline.
    pcre2_code* re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   PCRE2_UTF | PCRE2_DOLLAR_ENDONLY, &errorCode, &errorOffset, nullptr);
    if (!re) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        error_ = "at " + std::to_string(errorOffset) + ": " + reinterpret_cast<const char*>(buffer);
        return;
    }
    code_ = new Code{re};
}

Regex::~Regex() {
    // Code has no destructor, so deleting it alone would leak the PCRE2 block.
    if (code_) pcre2_code_free(code_->re);
    delete code_;
}

Regex::Regex(Regex&& o) noexcept : code_(o.code_), error_(std::move(o.error_)) { o.code_ = nullptr; }

Regex& Regex::operator=(Regex&& o) noexcept {
    // A self-move would otherwise free the very code it is about to keep.
    if (this != &o) {
        if (code_) pcre2_code_free(code_->re);
        delete code_;
        code_ = o.code_;
        error_ = std::move(o.error_);
        o.code_ = nullptr;
    }
    return *this;
}

bool Regex::IsMatch(std::string_view text) const {
    if (!code_) return false;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code_->re, nullptr);
    if (!md) return false;
    // Invalid UTF-8 makes pcre2_match return a negative error code: no match.
    int rc = pcre2_match(code_->re, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, md, nullptr);
    pcre2_match_data_free(md);
    // The search is unanchored, so "b" matches "abc"; no match is a negative code too.
    return rc >= 0;
}

// Compiles the pattern anew on each call.
bool Regex::IsMatch(std::string_view text, std::string_view pattern) { return Regex(pattern).IsMatch(text); }

}  // namespace engine
