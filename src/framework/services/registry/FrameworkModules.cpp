/*
 * Maps each registry slot to the concrete manager class that fills it. It is the one place here
 * that needs the full definition of every manager, since make_unique has to construct them;
 * callers see only GameModule.
 */
#include "framework/services/registry/FrameworkModules.h"

#include "framework/core/config/ConfigManager.h"
#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/routine/CoroutineManager.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/download/DownloadManager.h"
#include "framework/services/effect/EffectManager.h"
#include "framework/services/file/FileManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/pool/PoolManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/scene/SceneManager.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/tcp/TCPManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/web/WebManager.h"

namespace brumbix {

// Each call constructs a new module and passes ownership to the caller; nothing is remembered, so
// asking twice for a slot gives two separate instances. The order of the cases has no effect on
// the order in which modules are created, which the caller decides.
std::unique_ptr<GameModule> CreateFrameworkModule(ModuleSlot slot) {
    switch (slot) {
    case ModuleSlot::Config:
        return std::make_unique<ConfigManager>();
    case ModuleSlot::Control:
        return std::make_unique<ControlManager>();
    case ModuleSlot::Coroutine:
        return std::make_unique<CoroutineManager>();
    case ModuleSlot::Download:
        return std::make_unique<DownloadManager>();
    case ModuleSlot::Time:
        return std::make_unique<TimeManager>();
    case ModuleSlot::Effect:
        return std::make_unique<EffectManager>();
    case ModuleSlot::Event:
        return std::make_unique<EventManager>();
    case ModuleSlot::File:
        return std::make_unique<FileManager>();
    case ModuleSlot::FSM:
        return std::make_unique<FsmManager>();
    case ModuleSlot::Localization:
        return std::make_unique<LocalizationManager>();
    case ModuleSlot::Logger:
        return std::make_unique<LoggerManager>();
    case ModuleSlot::Model:
        return std::make_unique<ModelManager>();
    // The class made for a slot must match its accessor: GameEntry::Pool() casts this slot to
    // PoolManager with an unchecked static_cast. The new manager has no host yet, so its
    // LoadInstance returns false until a PoolComponent registers.
    case ModuleSlot::Pool:
        return std::make_unique<PoolManager>();
    case ModuleSlot::Procedure:
        return std::make_unique<ProcedureManager>();
    case ModuleSlot::Resource:
        return std::make_unique<ResourceManager>();
    case ModuleSlot::Scene:
        return std::make_unique<SceneManager>();
    case ModuleSlot::Setting:
        return std::make_unique<SettingManager>();
    case ModuleSlot::Sound:
        return std::make_unique<SoundManager>();
    case ModuleSlot::Table:
        return std::make_unique<TableManager>();
    case ModuleSlot::TCP:
        return std::make_unique<TCPManager>();
    case ModuleSlot::Timer:
        return std::make_unique<TimerManager>();
    case ModuleSlot::UI:
        return std::make_unique<UIManager>();
    case ModuleSlot::Web:
        return std::make_unique<WebManager>();
    }
    // Reached only for a value without a case. As the switch has no default, compilers that check
    // enum switches can warn when a new slot is not handled.
    return nullptr;
}

} // namespace brumbix
