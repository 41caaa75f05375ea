#pragma once

#include "framework/services/ui/UIModule.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumbix {

// The logic object for a template's module name, made through the closed registry; null after one of
// the console errors "ModuleName is empty!" or "{0} not find." (with the full class name).
std::unique_ptr<UIModule> MakeUILogic(std::string_view moduleName, std::string& fullName);

// Writes "{0} create failed!" with the full class name to the console.
void ReportUILogicNotOfKind(const std::string& fullName);

} // namespace brumbix
