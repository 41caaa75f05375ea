#include "framework/core/utility/TextFormat.h"

namespace brumbix {

std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view inside = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                std::size_t digits = 0;
                while (digits < inside.size() && inside[digits] >= '0' && inside[digits] <= '9' &&
                       digits < 6) {
                    index = index * 10 + static_cast<std::size_t>(inside[digits] - '0');
                    ++digits;
                }
                if (digits > 0 && digits == inside.size() && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace brumbix
