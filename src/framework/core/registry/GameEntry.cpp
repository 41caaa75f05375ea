#include "framework/core/registry/GameEntry.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/OwnerLifetime.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/core/utility/TypeName.h"
#include "host/Console.h"
#include "host/HostServices.h"

#include <string>
#include <typeinfo>

namespace brumbix {

host::HostServices* GameEntry::s_Host = nullptr;
int GameEntry::s_OwnerLifetimeToken = -1;
std::vector<std::unique_ptr<GameModule>> GameEntry::s_Modules;
std::vector<std::unique_ptr<GameModule>> GameEntry::s_Retired;
std::array<GameModule*, kModuleSlotCount> GameEntry::s_Slots{};

namespace {

void ReportError(const std::string& text) {
    if (GameEntry::HasSlot(ModuleSlot::Logger)) {
        GameEntry::Logger().Error(text);
    } else {
        host::ConsolePrint(host::ConsoleLevel::Error, text);
    }
}

} // namespace

void GameEntry::Create(ModuleFactory factory, host::HostServices& host) {
    if (s_Host != nullptr) {
        return;
    }
    s_Host = &host;
    s_Modules.reserve(kModuleSlotCount + 8);
    for (std::size_t i = 0; i < kModuleSlotCount; ++i) {
        std::unique_ptr<GameModule> module = factory(static_cast<ModuleSlot>(i));
        s_Slots[i] = module.get();
        s_Modules.push_back(std::move(module));
    }
    s_OwnerLifetimeToken = BindOwnerLifetime(host.SceneWorld());
}

void GameEntry::Destroy() {
    if (s_Host != nullptr) {
        // Scene objects go first, while the modules their last hooks reach are still there.
        s_Host->SceneWorld().Clear();
        UnbindOwnerLifetime(s_Host->SceneWorld(), s_OwnerLifetimeToken);
        s_OwnerLifetimeToken = -1;
    }
    // Modules may reach one another while they go, so every one stays reachable until all are gone.
    for (auto it = s_Modules.rbegin(); it != s_Modules.rend(); ++it) {
        it->reset();
    }
    s_Modules.clear();
    // Modules retired by Shutdown go the same way, last made first.
    for (auto it = s_Retired.rbegin(); it != s_Retired.rend(); ++it) {
        it->reset();
    }
    s_Retired.clear();
    s_Slots.fill(nullptr);
    s_Host = nullptr;
}

void GameEntry::Update(float elapseSeconds, float realElapseSeconds) {
    // By index: a module registered during the pass is visited in the same pass, as the list's tail.
    for (std::size_t i = 0; i < s_Modules.size(); ++i) {
        s_Modules[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

void GameEntry::Shutdown() {
    for (const auto& module : s_Modules) {
        module->Shutdown();
    }
    // The typed properties keep pointing at the old modules, so they are kept alive.
    for (auto& module : s_Modules) {
        s_Retired.push_back(std::move(module));
    }
    s_Modules.clear();
}

GameModule* GameEntry::Find(const std::type_info& type) {
    for (const auto& module : s_Modules) {
        if (typeid(*module) == type) {
            return module.get();
        }
    }
    return nullptr;
}

void GameEntry::RegisterComponent(std::unique_ptr<GameModule> module) {
    if (!module) {
        ReportError("Game Framework component is invalid.");
        return;
    }
    if (Find(typeid(*module)) != nullptr) {
        ReportError(
            Format("Game Framework component type '{0}' is already exist.", FullTypeName(typeid(*module))));
        return;
    }
    s_Modules.push_back(std::move(module));
}

} // namespace brumbix
