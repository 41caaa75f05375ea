#include "platform/desktop/DesktopNative.h"

#include "host/HostServices.h"
#include "platform/config/PlatformDefine.h"
#include "platform/device/DeviceUniqueId.h"
#include "platform/native/NativeRuntime.h"

namespace brumbix {

DesktopNative::DesktopNative(host::HostServices& host, DesktopNativeSettings settings) {
    const std::filesystem::path folder =
        settings.configFolder.empty() ? host.Paths().package / "Config" : settings.configFolder;
    // Loaded first because the channel and advert delays are read from it below, and the platform
    // manager and activity keep references to m_Config itself.
    m_Config = NativeConfig::Load(folder / "native.json");
    m_Worker = std::make_unique<NativeWorker>();
    m_Store = std::make_unique<TestStore>(folder / "store.json", host.Preferences(), settings.store,
                                          m_Config.Channel(), &host.SceneWorld());
    m_PlatformMgr = std::make_unique<NativePlatformManager>(*m_Worker, m_Config, *m_Store,
                                                            DeviceUniqueId::Get(host.Preferences()));
    m_Activity = std::make_unique<DesktopActivity>(host, m_Config, *m_PlatformMgr);
    m_Adverts = std::make_unique<TestAdvertNetwork>(*m_Worker, host.SceneWorld(), settings.adverts,
                                                    m_Config.AdvertLoadDelayMs(), m_Config.AdvertShowMs());
    m_Recorder = std::make_unique<AnalyticsRecorder>(host.Paths().writable / "Logs" / "analytics.jsonl",
                                                     host.WallClock());

    NativeClass activityClass{std::string(PlatformDefine::BASEACTIVITY)};
    // The method captures a raw pointer, valid only while m_Activity lives; the class must
    // therefore be unregistered before the activity is freed.
    activityClass.AddStaticMethod(std::string(PlatformDefine::BASEACTIVITYINSTANCE),
                                  [activity = m_Activity.get()]() -> INativeActivity* { return activity; });
    NativeRuntime::SetPlatform(RuntimePlatform::Android);
    NativeRuntime::RegisterClass(std::move(activityClass));
    NativeRuntime::SetAdvertSdk(m_Adverts.get());
    // One recorder serves both roles, so analytics and attribution events land in the same file in
    // the order they are appended.
    NativeRuntime::SetAnalyticsSdk(m_Recorder.get());
    NativeRuntime::SetAttributionSdk(m_Recorder.get());
}

DesktopNative::~DesktopNative() {
    NativeRuntime::UnregisterClass(PlatformDefine::BASEACTIVITY);
    NativeRuntime::SetAdvertSdk(nullptr);
    NativeRuntime::SetAnalyticsSdk(nullptr);
    NativeRuntime::SetAttributionSdk(nullptr);
    // The thread goes first: its queued jobs still reach the store and the advert listeners.
    m_Worker.reset();
}

} // namespace brumbix
