#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "host/scene/Component.h"

#include <string>

namespace brumbix {

class Tab_MobileType;

// Initialises the config module when created and, while enabled, applies the device profile, the
// screen resolution and the camera bloom that the launch asks for.
class ConfigComponent final : public host::CopyableComponent<ConfigComponent> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;

    // Width in pixels (640 to 1080), 0 keeping the screen's; the height keeps the screen's aspect.
    static void SetResolution(int pixelType);
    // The profile's frame rate, 30 when it names none.
    static int FrameRateOf(const Tab_MobileType& row);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeviceConfig(ObjectRef sender, const GameEventArgs& e);
    void OnScreenResolution(ObjectRef sender, const GameEventArgs& e);
    void OnCameraBloom(ObjectRef sender, const GameEventArgs& e);

    // Channel settings of the build; nothing reads them.
    std::string m_GameChannel;
    bool m_DebugModeIsEnabled = false;
    bool m_GuideIsEnabled = true;
};

} // namespace brumbix
