#include "framework/core/utility/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace brumbix {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && text != nullptr ? std::string(text) : std::string(type.name());
    std::free(text);
    return out;
}

} // namespace brumbix
