#pragma once

#include <string>
#include <typeinfo>

namespace brumbix {

// The namespace-qualified name of a type ("brumbix::LogNode"), as messages and pool snapshots show it.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

} // namespace brumbix
