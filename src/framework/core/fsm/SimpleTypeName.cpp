/*
 * Walks the name once, counting angle brackets, so that a "::" inside template arguments does not
 * move the cut.
 */
#include "framework/core/fsm/SimpleTypeName.h"

namespace brumbix {

std::string SimpleTypeName(std::string_view fullName) {
    // The last "::" outside template arguments ends the namespaces.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            // For "a::Box<b::C>" the start settles at 3, which gives "Box<b::C>".
            start = i + 2;
            ++i;
        }
    }
    return std::string(fullName.substr(start));
}

} // namespace brumbix
