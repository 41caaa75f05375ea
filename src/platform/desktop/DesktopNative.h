#pragma once

#include "platform/desktop/AnalyticsRecorder.h"
#include "platform/desktop/DesktopActivity.h"
#include "platform/desktop/DesktopNativeSettings.h"
#include "platform/desktop/NativeConfig.h"
#include "platform/desktop/NativePlatformManager.h"
#include "platform/desktop/NativeWorker.h"
#include "platform/desktop/TestAdvertNetwork.h"
#include "platform/desktop/TestStore.h"

#include <memory>

namespace brumbix {

namespace host {
class HostServices;
}

// The desktop's native side, in place of the phone's: while it lives, the game finds its activity class,
// platform manager, test store, test advert network and analytics recorder as it would find the phone's.
// Make it on the main thread, and free it before the platform facade and the framework's registry.
class DesktopNative {
public:
    DesktopNative(host::HostServices& host, DesktopNativeSettings settings);
    // Withdraws from the native runtime and ends the native thread.
    ~DesktopNative();
    DesktopNative(const DesktopNative&) = delete;
    DesktopNative& operator=(const DesktopNative&) = delete;

    const NativeConfig& Config() const { return m_Config; }
    DesktopActivity& Activity() { return *m_Activity; }
    NativePlatformManager& PlatformManager() { return *m_PlatformMgr; }
    TestStore& Store() { return *m_Store; }
    TestAdvertNetwork& Adverts() { return *m_Adverts; }
    AnalyticsRecorder& Recorder() { return *m_Recorder; }

    // Returns once the native thread has answered everything asked of it so far.
    void WaitIdle() { m_Worker->WaitIdle(); }

private:
    NativeConfig m_Config;
    std::unique_ptr<NativeWorker> m_Worker;
    std::unique_ptr<TestStore> m_Store;
    std::unique_ptr<NativePlatformManager> m_PlatformMgr;
    std::unique_ptr<DesktopActivity> m_Activity;
    std::unique_ptr<TestAdvertNetwork> m_Adverts;
    std::unique_ptr<AnalyticsRecorder> m_Recorder;
};

} // namespace brumbix
