/*
 * Turns a template's module name into a logic object: the name is expanded to a full class name,
 * which the registry then looks up.
 */
#include "framework/services/ui/UILogicFactory.h"

#include "framework/core/utility/TextFormat.h"
#include "host/Console.h"

namespace brumbix {

std::unique_ptr<UIModule> MakeUILogic(std::string_view moduleName, std::string& fullName) {
    // Cleared first, so an empty module name does not leave the caller a stale class name.
    fullName.clear();
    if (moduleName.empty()) {
        host::ConsolePrint(host::ConsoleLevel::Error, "ModuleName is empty!");
        return nullptr;
    }
    fullName = UIModule::FullClassName(moduleName);
    auto made = UIModuleRegistry::Create(fullName);
    if (!made) {
        host::ConsolePrint(host::ConsoleLevel::Error, Format("{0} not find.", fullName));
    }
    return made;
}

void ReportUILogicNotOfKind(const std::string& fullName) {
    host::ConsolePrint(host::ConsoleLevel::Error, Format("{0} create failed!", fullName));
}

} // namespace brumbix
