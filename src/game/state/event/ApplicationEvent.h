#pragma once

namespace brumbix {

// Application and device notifications.
enum class ApplicationEvent : int {
    None = 13000,
    ApplicationPause, // (bool toBackground); nothing raises it
    DeviceConfig,     // none, at once: the device-profile table has loaded
    ScreenResolution, // (int level)
    CameraBloom,      // (bool on)
};

} // namespace brumbix
