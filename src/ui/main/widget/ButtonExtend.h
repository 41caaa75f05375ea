#pragma once

#include "game/flow/sound/TableSound.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/scene/Routine.h"
#include "host/ui/Button.h"
#include "host/ui/ObjectPath.h"
#include "ui/main/widget/IGuideActionFace.h"
#include "ui/main/widget/RedDotDefine.h"

#include <cstdint>
#include <string>

namespace brumbix {

class IPointClick;

// Makes a button of the game: each click sounds, reports to its target (a window's or panel's component
// that hears clicks) and vibrates, and a click guard swallows a double press: further clicks within 2
// fixed steps. A player tapping fast (ten taps a second) gets every tap.
//
// Template settings: "target" (path to the object whose component hears the clicks; none: no report),
// "clickSound" (Sound-table id, 16; 0 none), "vibrate" (true), "redDot" (RedDotDefine, 0), "redDotObj"
// (path; none: the child named "RedDot").
class ButtonExtend final : public host::CopyableComponent<ButtonExtend>, public IGuideActionFace {
public:
    // The engine's fixed step, in scaled seconds, and the steps a click blocks the button for.
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kGuardSteps = 2;

    ButtonExtend() = default;
    ButtonExtend(const ButtonExtend& other);
    ~ButtonExtend() override;

    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override;

    // Gets or adds the extension on the object and points it at target.
    static ButtonExtend& Bind(host::GameObject& object, host::Component* target);

    // The click: swallowed while the guard runs, else guard, sound, report, vibration.
    void OnClick();
    // The tutorial's press: the same as a click.
    void GuideCallback() override { OnClick(); }

    void SetTarget(host::Component* target);
    host::Component* Target() const;
    // The template's path to the target; empty when none was named or one was set by code.
    const std::string& TargetPath() const { return m_TargetRef.Path(); }
    // The target when it hears clicks; none before the extension started.
    IPointClick* EventHandler() const;
    std::int32_t ClickSound() const { return m_ClickSound; }
    void SetClickSound(std::int32_t soundId) { m_ClickSound = soundId; }
    bool Vibrate() const { return bVibrate; }
    void SetVibrate(bool vibrate) { bVibrate = vibrate; }
    RedDotDefine RedDot() const { return m_RedDot; }
    host::GameObject* RedDotObj() const;
    host::Button* GetButton() const { return m_Button.Get(); }
    bool NoClick() const { return m_NoClick; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { m_NoClick = false; }
    void OnDestroy() override;

private:
    host::Routine Guard();
    host::Component* FindTarget() const;

    host::ObjectRef m_TargetRef;
    host::Handle<host::Component> m_Target;
    bool m_TargetSet = false;
    std::int32_t m_ClickSound = kSoundButtonClick;
    host::ObjectRef m_RedDotRef;
    RedDotDefine m_RedDot = RedDotDefine::None;
    bool bVibrate = true;
    host::Handle<host::Button> m_Button;
    int m_ClickToken = 0;
    host::Handle<host::Component> m_EventHandler;
    bool m_NoClick = false;
    int m_DelayTime = 0;
};

} // namespace brumbix
