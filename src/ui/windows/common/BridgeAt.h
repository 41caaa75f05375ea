#pragma once

#include "host/scene/Handle.h"

#include <cstddef>
#include <vector>

namespace brumbix {

// Entry i of a bridge list; null when the template lists fewer.
template <class T>
T* BridgeAt(const std::vector<host::Handle<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

} // namespace brumbix
