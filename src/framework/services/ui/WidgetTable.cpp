/*
 * Keeps one map from a logic class's full name to the function that returns its widget layout, and
 * widens a layout's list lengths as entries are covered.
 */
#include "framework/services/ui/WidgetTable.h"

#include "framework/services/ui/UIModule.h"

#include <algorithm>
#include <map>

namespace brumbix {

namespace {

std::map<std::string, const WidgetLayout& (*)(), std::less<>>& Layouts() {
    // Built on first use, so a registration that runs during static initialisation finds a live
    // map.
    static std::map<std::string, const WidgetLayout& (*)(), std::less<>> layouts;
    return layouts;
}

} // namespace

void WidgetLayout::Cover(BridgeList list, std::size_t end) {
    std::size_t& length = m_Lengths[static_cast<std::size_t>(list)];
    // Lengths only grow: ends 5 and then 3 leave 5.
    length = std::max(length, end);
}

// True for a new name; a known name gets the new function and returns false.
bool RegisterWidgetLayout(std::string fullClassName, const WidgetLayout& (*layout)()) {
    return Layouts().insert_or_assign(std::move(fullClassName), layout).second;
}

const WidgetLayout* FindWidgetLayout(std::string_view moduleName) {
    const auto found = Layouts().find(UIModule::FullClassName(moduleName));
    return found != Layouts().end() ? &found->second() : nullptr;
}

} // namespace brumbix
