// Typed text: reveals a text one character (UTF-8 code point) at a time. Rich-text tags ("<color=#f00>",
// "</color>", ...) are kept whole and never count as characters; tags still open are closed at the end of the
// shown part so it is always well-formed. The setter runs only when the shown part changes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tweens/Tween.h"

namespace engine {

class TextTween : public Tween {
public:
    using Setter = std::function<void(const std::string&)>;
    TextTween(Object* target, Setter setter, std::string fullText, float duration);

    size_t characterCount() const { return visible_; }
    // The text shown with `count` characters revealed.
    std::string Prefix(size_t count) const;

protected:
    void Render(double e, bool, bool) override;

private:
    struct Piece {
        size_t begin, length;
        bool tag;
        bool closing;
        std::string tagName;
    };
    void BuildPrefix(size_t count, std::string& out) const;

    Setter setter_;
    std::string text_;
    std::vector<Piece> pieces_;
    size_t visible_ = 0;
    size_t shown_ = static_cast<size_t>(-1);
    std::string buffer_;
};

}  // namespace engine
