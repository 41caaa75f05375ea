/*
 * Builds a registry key from a template's module name: "A.B.Main" and "Main" both give
 * "GameMain.Runtime.UI.Main".
 */
#include "framework/services/ui/UIModule.h"

namespace brumbix {

std::string UIModule::FullClassName(std::string_view moduleName) {
    const std::size_t dot = moduleName.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? moduleName : moduleName.substr(dot + 1);
    std::string full(kClassPrefix);
    full.append(last);
    return full;
}

} // namespace brumbix
