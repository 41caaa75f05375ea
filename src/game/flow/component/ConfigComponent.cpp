/*
 * Carries launch choices from events into the host's settings. While enabled, the component
 * listens for three application events; the device profile and the explicit resolution both end in
 * SetResolution, so whichever arrives later decides the size. A device profile also records the
 * mobile type in the config module and sets the target frame rate. Payloads are checked for their
 * exact type before use, and an event that does not fit changes nothing.
 */
#include "game/flow/component/ConfigComponent.h"

#include "framework/core/config/ConfigManager.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/table/MobileTypeTable.h"
#include "host/Console.h"
#include "host/HostServices.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ConfigComponent);

namespace {

constexpr int kDefaultFrameRate = 30;

// Builds the log text for a profile. A nlohmann::json object sorts its keys, so the output runs
// from "Bloom" to "ScreenPixel", not in the order written here.
std::string RowJson(const Tab_MobileType& row) {
    return nlohmann::json{{"Id", row.Id()},
                          {"GPU", row.GPU()},
                          {"CPU", row.CPU()},
                          {"DeviceModel", row.DeviceModel()},
                          {"ScreenPixel", row.ScreenPixel()},
                          {"Bloom", row.Bloom()},
                          {"FPS", row.FPS()}}
        .dump();
}

} // namespace

void ConfigComponent::ReadSettings(host::ComponentSettings& settings) {
    m_GameChannel = settings.String("gameChannel");
    m_DebugModeIsEnabled = settings.Bool("debugModeIsEnabled", false);
    m_GuideIsEnabled = settings.Bool("guideIsEnabled", true);
}

void ConfigComponent::OnCreate() {
    GameEntry::Config().Initialize();
}

void ConfigComponent::OnEnable() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(ApplicationEvent::CameraBloom, EventHandler::Of<&ConfigComponent::OnCameraBloom>(this));
    events.Subscribe(ApplicationEvent::DeviceConfig,
                     EventHandler::Of<&ConfigComponent::OnDeviceConfig>(this));
    events.Subscribe(ApplicationEvent::ScreenResolution,
                     EventHandler::Of<&ConfigComponent::OnScreenResolution>(this));
}

void ConfigComponent::OnDisable() {
    // At shutdown the registry can be gone before this component is disabled; there is then no
    // event module to leave.
    if (!GameEntry::Exists()) {
        return;
    }
    EventManager& events = GameEntry::Event();
    // Each handler is built again from the same method and object as in OnEnable, so the two lists
    // must be kept in step.
    events.Unsubscribe(ApplicationEvent::CameraBloom,
                       EventHandler::Of<&ConfigComponent::OnCameraBloom>(this));
    events.Unsubscribe(ApplicationEvent::DeviceConfig,
                       EventHandler::Of<&ConfigComponent::OnDeviceConfig>(this));
    events.Unsubscribe(ApplicationEvent::ScreenResolution,
                       EventHandler::Of<&ConfigComponent::OnScreenResolution>(this));
}

int ConfigComponent::FrameRateOf(const Tab_MobileType& row) {
    // Zero and negative values both fall back: an FPS of 0 gives 30, while 60 stays 60.
    return row.FPS() > 0 ? row.FPS() : kDefaultFrameRate;
}

void ConfigComponent::SetResolution(int pixelType) {
    host::HostServices& host = GameEntry::Host();
    const int screenWidth = host.System().ScreenWidth();
    const int screenHeight = host.System().ScreenHeight();
    int width = screenWidth;
    int height = screenHeight;
    // The width test guards the division below; without a known screen width the screen's own
    // values are passed on unchanged.
    if (pixelType != 0 && screenWidth > 0) {
        width = pixelType;
        // The division is done in float, as integers would lose the ratio, and the result is cut
        // to a whole number. On a 1920 by 1080 screen, 640 gives 0.5625 * 640 = 360, and 1080
        // gives 607.5, stored as 607.
        height = static_cast<int>(static_cast<float>(screenHeight) / static_cast<float>(screenWidth) *
                                  static_cast<float>(pixelType));
    }
    host.Settings().resolutionWidth = width;
    host.Settings().resolutionHeight = height;
    host.Settings().fullScreen = true;
    GameEntry::Logger().Info("屏幕分辨率: {0}", width);
}

void ConfigComponent::OnDeviceConfig(ObjectRef, const GameEventArgs&) {
    host::HostServices& host = GameEntry::Host();
    const std::string& gpu = host.System().GraphicsDeviceName();
    host::ConsolePrint(host::ConsoleLevel::Plain, "GPU " + gpu);
    const Tab_MobileType* row = GameEntry::Table().MobileType().GetDeviceConfig(
        host.System().DeviceModel(), gpu, MobileType_TableLoader::Platform::Other);
    // With no matching profile, the mobile type, resolution and frame rate all keep what they had.
    if (row == nullptr) {
        return;
    }
    GameEntry::Config().SetMobileType(MobileTypeInfo{row->Id(), row->Bloom()});
    SetResolution(row->ScreenPixel());
    host.Settings().targetFrameRate = FrameRateOf(*row);
    host::ConsolePrint(host::ConsoleLevel::Plain, "设备配置 : " + RowJson(*row));
}

void ConfigComponent::OnScreenResolution(ObjectRef, const GameEventArgs& e) {
    // typeid matches the exact type only, so a class derived from EventData<int> is turned away
    // too. The static_cast below relies on this test.
    if (typeid(e) != typeid(EventData<int>)) {
        return;
    }
    SetResolution(static_cast<const EventData<int>&>(e).Data);
}

void ConfigComponent::OnCameraBloom(ObjectRef, const GameEventArgs& e) {
    // The desktop cameras carry no bloom effect, so only the payload is checked.
    if (typeid(e) != typeid(EventData<bool>)) {
        return;
    }
}

} // namespace brumbix
