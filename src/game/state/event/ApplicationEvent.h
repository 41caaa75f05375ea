#pragma once

namespace brumbix {

// Application and device notifications.
enum class ApplicationEvent : int {
    None = 13000,
    ApplicationPause, // (bool toBackground), after the start-up object has saved or reloaded the clock
    DeviceConfig,     // none, at once: the device-profile table has loaded
    ScreenResolution, // (int level)
    CameraBloom,      // (bool on)
};

} // namespace brumbix
