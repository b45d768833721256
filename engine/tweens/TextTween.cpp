// Splitting a text into characters and tags once, then building the shown part into a reused buffer.
#include "engine/tweens/TextTween.h"

#include <cmath>

namespace engine {
namespace {
// Reveals a text step by step without cutting through a code point or a tag. The constructor
// splits the text once into pieces, which are byte ranges into text_, so text_ must not change
// afterwards. Render turns progress into a character count, and BuildPrefix copies pieces until
// that count is reached.
size_t CodePointLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}
}  // namespace

TextTween::TextTween(Object* target, Setter setter, std::string fullText, float duration)
    : setter_(std::move(setter)), text_(std::move(fullText)) {
    SetTarget(target);
    duration_ = duration;
    ease_ = Ease::Linear;
    for (size_t i = 0; i < text_.size();) {
        if (text_[i] == '<') {
            size_t close = text_.find('>', i + 1);
            // An unclosed '<' or an empty "<>" is no tag and falls through to be counted as
            // ordinary characters.
            if (close != std::string::npos && close > i + 1) {
                bool closing = text_[i + 1] == '/';
                size_t nameStart = i + 1 + (closing ? 1 : 0);
                // "<color=#f00>" and "</color>" both give "color", which lets BuildPrefix pair
                // them.
                size_t nameEnd = text_.find_first_of("= >", nameStart);
                std::string name = text_.substr(nameStart, nameEnd - nameStart);
                pieces_.push_back({i, close + 1 - i, true, closing, std::move(name)});
                i = close + 1;
                continue;
            }
        }
        // The min keeps a sequence cut off at the end of the text within bounds.
        size_t len = std::min(CodePointLength(static_cast<unsigned char>(text_[i])), text_.size() - i);
        pieces_.push_back({i, len, false, false, {}});
        ++visible_;
        i += len;
    }
}

void TextTween::BuildPrefix(size_t count, std::string& out) const {
    out.clear();
    if (count == 0) return;  // nothing shown yet: not even the tags
    std::vector<const std::string*> open;  // small; only while tags are open
    size_t shown = 0;
    for (const Piece& p : pieces_) {
        if (!p.tag) {
            // Stops at the next character, not at the count itself, so tags right behind the last
            // shown character are still copied.
            if (shown == count) break;
            ++shown;
        } else if (p.closing) {
            // Searches from the innermost tag outwards. A closing tag without a partner is copied
            // but closes nothing.
            for (size_t k = open.size(); k-- > 0;)
                if (*open[k] == p.tagName) {
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
        } else {
            open.push_back(&p.tagName);
        }
        out.append(text_, p.begin, p.length);
    }
    // Innermost first: one character of "<b><i>xy</i></b>" gives "<b><i>x</i></b>".
    for (size_t k = open.size(); k-- > 0;) {
        out += "</";
        out += *open[k];
        out += '>';
    }
}

std::string TextTween::Prefix(size_t count) const {
    std::string s;
    BuildPrefix(count, s);
    return s;
}

void TextTween::Render(double e, bool, bool) {
    if (!TargetOk() || !setter_) return;
    // The small addend lifts products that rounding left just under a whole number.
    size_t count = static_cast<size_t>(std::floor(e * static_cast<double>(visible_) + 1e-9));
    if (count > visible_) count = visible_;
    // shown_ starts at the largest size_t, so the first call passes even with count 0 and sets an
    // empty text.
    if (count == shown_) return;
    shown_ = count;
    BuildPrefix(count, buffer_);
    setter_(buffer_);
}

}  // namespace engine
