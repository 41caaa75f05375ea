/*
 * Turns text into form encoding one byte at a time and joins encoded fields into a single body.
 */
#include "framework/services/web/FormEncoding.h"

namespace brumbix::web {

std::string FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                           b == '*' || b == '-' || b == '.' || b == '_';
        if (plain) {
            out += c;
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high half of the byte comes first, then the low half: '/' is 0x2F and becomes
            // "%2F", and the two UTF-8 bytes of 'é' become "%C3%A9".
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

std::string FormEncodeFields(std::span<const FormField> fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // A field writes at least its "=", so the text is empty only before the first field.
        if (!out.empty()) {
            out += '&';
        }
        out += FormEncode(name);
        out += '=';
        out += FormEncode(value);
    }
    return out;
}

} // namespace brumbix::web
