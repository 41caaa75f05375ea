#include "host/ui/UiElement.h"

#include <cstdint>
#include <typeinfo>

namespace brumbix::host {

namespace {

// A small open table from a type to whether it is a UiElement; types are few, and never forgotten.
struct TypeTable {
    static constexpr std::size_t kSize = 256;
    const std::type_info* types[kSize] = {};
    bool isElement[kSize] = {};
};

} // namespace

UiElement* UiElement::Of(Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    thread_local TypeTable s_Table;
    const std::type_info* type = &typeid(*component);
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % TypeTable::kSize;
    for (std::size_t probe = 0; probe < TypeTable::kSize; ++probe) {
        const std::type_info* known = s_Table.types[slot];
        if (known == type) {
            // UiElement is Component's only base on that path, so the cast down is exact.
            return s_Table.isElement[slot] ? static_cast<UiElement*>(component) : nullptr;
        }
        if (known == nullptr) {
            UiElement* element = dynamic_cast<UiElement*>(component);
            s_Table.types[slot] = type;
            s_Table.isElement[slot] = element != nullptr;
            return element;
        }
        slot = (slot + 1) % TypeTable::kSize;
    }
    return dynamic_cast<UiElement*>(component);
}

} // namespace brumbix::host
