#pragma once

#include "game/flow/sound/TableSound.h"
#include "host/render/Color.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/Toggle.h"
#include "ui/main/widget/IGuideActionFace.h"
#include "ui/main/widget/RedDotDefine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

class IPointSelect;

// Makes a toggle of the game: its texts take their on or off colours, objects show for on or off, and
// its target hears the change. Outside a group both directions report; in a group only turning on
// reports, and the toggle that is on cannot be pressed again. Turning on plays the click sound.
//
// Template settings: "target" (path to the object whose component hears selections), "clickSound"
// (Sound-table id, 16; 0 none), "redDot" (RedDotDefine, 0), "redDotObj" (path; none: the child named
// "reddot"), "selectedObj" (path, shown while on), "textColors" ([{"text": path to a graphic, "normal":
// colour, "selected": colour}]), "gos" ([{"on": path, "off": path}]).
class ToggleExtend final : public host::CopyableComponent<ToggleExtend>, public IGuideActionFace {
public:
    struct TextColor {
        host::ObjectRef m_Text;
        host::Color m_Normal;
        host::Color m_Selected;
    };
    struct KV_Gos {
        host::ObjectRef m_on;
        host::ObjectRef m_off;
    };

    ToggleExtend() = default;
    ToggleExtend(const ToggleExtend& other);
    ~ToggleExtend() override;

    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override;

    // Gets or adds the extension on the object and points it at target.
    static ToggleExtend& Bind(host::GameObject& object, host::Component* target);

    void ResetColor(bool on);
    void ResetGos(bool on);
    void OnValueChanged(bool on);
    // The tutorial's press: turns the toggle on.
    void GuideCallback() override;

    void SetTarget(host::Component* target);
    host::Component* Target() const;
    // The template's path to the target; empty when none was named or one was set by code.
    const std::string& TargetPath() const { return m_TargetRef.Path(); }
    IPointSelect* EventHandler() const;
    std::int32_t ClickSound() const { return m_ClickSound; }
    void SetClickSound(std::int32_t soundId) { m_ClickSound = soundId; }
    RedDotDefine RedDot() const { return m_RedDot; }
    host::GameObject* RedDotObj() const;
    host::GameObject* SelectedObj() const;
    host::Toggle* GetToggle() const { return m_Toggle.Get(); }
    std::vector<TextColor>& TextColors() { return m_TextColor; }
    std::vector<KV_Gos>& Gos() { return m_gos; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    host::ObjectRef m_TargetRef;
    host::Handle<host::Component> m_Target;
    bool m_TargetSet = false;
    std::int32_t m_ClickSound = kSoundButtonClick;
    RedDotDefine m_RedDot = RedDotDefine::None;
    host::ObjectRef m_RedDotRef;
    std::vector<TextColor> m_TextColor;
    host::ObjectRef m_SelectedObj;
    std::vector<KV_Gos> m_gos;
    host::Handle<host::Toggle> m_Toggle;
    int m_ValueToken = 0;
    host::Handle<host::Component> m_EventHandler;
};

} // namespace brumbix
