#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/core/registry/ModuleSlot.h"

#include <array>
#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace brumbix {

namespace host {
class HostServices;
}

class ConfigManager;
class ControlManager;
class CoroutineManager;
class DownloadManager;
class TimeManager;
class EffectManager;
class EventManager;
class FileManager;
class FsmManager;
class LocalizationManager;
class LoggerManager;
class ModelManager;
class PoolManager;
class ProcedureManager;
class ResourceManager;
class SceneManager;
class SettingManager;
class SoundManager;
class TableManager;
class TCPManager;
class TimerManager;
class UIManager;
class WebManager;

// The one registry through which everything reaches the framework's modules. It owns them, creates all
// 23 once in slot order and fans the frame update out to them in that order.
class GameEntry final {
public:
    // Makes the module of one slot; the framework's services layer supplies the full set.
    using ModuleFactory = std::unique_ptr<GameModule> (*)(ModuleSlot);

    GameEntry() = delete;

    // Creates the 23 modules once (a second call while they exist does nothing).
    static void Create(ModuleFactory factory, host::HostServices& host);
    static bool Exists() { return s_Host != nullptr; }
    // Frees every module; the registry can then be created again (tests, process exit).
    static void Destroy();

    static void Update(float elapseSeconds, float realElapseSeconds);
    // Shuts every module down in registration order and empties the list; the properties stay set.
    static void Shutdown();

    static host::HostServices& Host() { return *s_Host; }
    static bool HasHost() { return s_Host != nullptr; }

    static ConfigManager& Config();
    static ControlManager& Control();
    static CoroutineManager& Coroutine();
    static DownloadManager& Download();
    static TimeManager& Time();
    static EffectManager& Effect();
    static EventManager& Event();
    static FileManager& File();
    static FsmManager& FSM();
    static LocalizationManager& Localization();
    static LoggerManager& Logger();
    static ModelManager& Model();
    static PoolManager& Pool();
    static ProcedureManager& Procedure();
    static ResourceManager& Resource();
    static SceneManager& Scene();
    static SettingManager& Setting();
    static SoundManager& Sound();
    static TableManager& Table();
    static TCPManager& TCP();
    static TimerManager& Timer();
    static UIManager& UI();
    static WebManager& Web();

    // The registered module whose exact type is T; created and registered when there is none. Only
    // modules can be asked for: any other type is refused when the program is built.
    template <class T>
    requires std::derived_from<T, GameModule> && std::default_initializable<T>
    static T& GetComponent() {
        if (GameModule* found = Find(typeid(T))) {
            return static_cast<T&>(*found);
        }
        auto made = std::make_unique<T>();
        T& ref = *made;
        RegisterComponent(std::move(made));
        return ref;
    }

    // Appends a module; a null module or a second module of a registered type is refused with an Error.
    static void RegisterComponent(std::unique_ptr<GameModule> module);

    // The modules in registration order (for tests and the debug overlay).
    static const std::vector<std::unique_ptr<GameModule>>& Modules() { return s_Modules; }

    // The module of a slot, for the typed properties.
    static GameModule& Slot(ModuleSlot slot) { return *s_Slots[static_cast<std::size_t>(slot)]; }
    static bool HasSlot(ModuleSlot slot) { return s_Slots[static_cast<std::size_t>(slot)] != nullptr; }

private:
    static GameModule* Find(const std::type_info& type);

    static host::HostServices* s_Host;
    static int s_OwnerLifetimeToken;
    static std::vector<std::unique_ptr<GameModule>> s_Modules;
    static std::vector<std::unique_ptr<GameModule>> s_Retired;
    static std::array<GameModule*, kModuleSlotCount> s_Slots;
};

} // namespace brumbix
