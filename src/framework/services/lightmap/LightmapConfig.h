#pragma once

#include "framework/services/lightmap/SettingProperty.h"
#include "host/scene/Component.h"

#include <memory>

namespace brumbix {

namespace host {
struct RenderSettings;
}

// On a scene's root object: when the object is created it shows its stored set of baked lighting in place
// of the one in force, which it keeps to put back. Mode and probes are kept with a set but not applied.
class LightmapConfig : public host::Component {
public:
    LightmapConfig() = default;
    LightmapConfig(const LightmapConfig& other);

    // The set to show; none: the component changes nothing.
    const SettingProperty* Setting() const { return m_Setting.get(); }
    void SetSetting(std::unique_ptr<SettingProperty> setting) { m_Setting = std::move(setting); }
    // The set in force before, once the stored one has been shown.
    const SettingProperty* OriginalSetting() const { return m_OriginalSetting.get(); }

    void SwichLightmapConfig();
    void RestoreLightmapConfig();

    // Shows prop: render settings, lightmaps, and the lightmap placement of its renderers and of the
    // first terrain under this object. A set whose direction or shadow-mask list is shorter than its colour
    // list is refused whole, with an Error line.
    virtual void ApplyConfig(const SettingProperty& prop);
    // Fills prop with what is in force: render settings, lightmaps, the renderers under this object that
    // sample a lightmap, and the first terrain under it.
    virtual void ReadSettings(SettingProperty& prop);
    using host::Component::ReadSettings;

    std::unique_ptr<host::Component> Clone() const override;

protected:
    void OnCreate() override;

private:
    static host::RenderSettings& Current();

    std::unique_ptr<SettingProperty> m_Setting;
    std::unique_ptr<SettingProperty> m_OriginalSetting;
};

} // namespace brumbix
