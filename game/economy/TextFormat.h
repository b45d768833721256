// Filling the language table's "{0}", "{1}" … places with texts, as the texts with counts expect.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Each "{n}" with n inside `args` becomes args[n]; any other brace text is kept as it is.
inline std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                bool numeric = digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (numeric) {
                    size_t n = std::stoul(std::string(digits));
                    if (n < args.size()) {
                        out += args[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace game
