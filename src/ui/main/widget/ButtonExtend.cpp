/*
 * Connects a button's click to a sound, a target component and a vibration. The target comes
 * either from a template path, resolved when the component starts, or from code through SetTarget,
 * which replaces the path. Starting also adds the listener to the button on the same object, and
 * destruction removes it by its token. Each accepted click sets a flag that swallows further
 * clicks until the Guard routine clears it.
 */
#include "ui/main/widget/ButtonExtend.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/ui/IPointClick.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/UiSettings.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/widget/WidgetTarget.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ButtonExtend);

namespace {

constexpr int kVibrateMilliseconds = 100;
constexpr int kVibrateAmplitude = 255;

// Accepts only the values RedDotDefine has, so 1 is refused. On a refused value out is left
// untouched and the button keeps its earlier red dot.
bool ReadRedDot(host::ComponentSettings& settings, RedDotDefine& out) {
    const int value = settings.Int("redDot", 0);
    switch (value) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
        out = static_cast<RedDotDefine>(value);
        return true;
    default:
        settings.Fail("\"redDot\" must be 0, 2, 3, 4 or 5");
        return false;
    }
}

} // namespace

// Copies configuration only. The button handle, click token, resolved handler and guard state
// belong to one instance, and the copy gets its own when it starts.
ButtonExtend::ButtonExtend(const ButtonExtend& other)
    : CopyableComponent(other), m_TargetRef(other.m_TargetRef), m_Target(other.m_Target),
      m_TargetSet(other.m_TargetSet), m_ClickSound(other.m_ClickSound), m_RedDotRef(other.m_RedDotRef),
      m_RedDot(other.m_RedDot), bVibrate(other.bVibrate) {}

ButtonExtend::~ButtonExtend() = default;

void ButtonExtend::ReadSettings(host::ComponentSettings& settings) {
    host::CheckKeys(settings, {"target", "clickSound", "vibrate", "redDot", "redDotObj"});
    m_TargetRef.SetPath(settings.String("target"));
    m_ClickSound = settings.Int("clickSound", kSoundButtonClick);
    bVibrate = settings.Bool("vibrate", true);
    ReadRedDot(settings, m_RedDot);
    m_RedDotRef.SetPath(settings.String("redDotObj"));
}

void ButtonExtend::OnCopied(const host::CopyMap& map) {
    m_TargetRef.OnCopied(map);
    m_RedDotRef.OnCopied(map);
    // A target inside the copied tree is swapped for its copy, so a cloned panel's button reports
    // to the clone. A target outside the tree has no copy and stays shared.
    if (host::Component* target = m_Target.Get()) {
        host::Component* copy = map.Copied(target);
        m_Target = host::Handle<host::Component>(copy != nullptr ? copy : target);
    }
}

ButtonExtend& ButtonExtend::Bind(host::GameObject& object, host::Component* target) {
    ButtonExtend& extend = object.GetOrAddComponent<ButtonExtend>();
    extend.SetTarget(target);
    return extend;
}

void ButtonExtend::SetTarget(host::Component* target) {
    m_Target = host::Handle<host::Component>(target);
    // Dropping the template path and setting the flag make the code's choice final, even when
    // target is null: Target() then returns null instead of searching the path.
    m_TargetRef = host::ObjectRef();
    m_TargetSet = true;
    m_EventHandler =
        host::Handle<host::Component>(dynamic_cast<IPointClick*>(target) != nullptr ? target : nullptr);
}

host::Component* ButtonExtend::Target() const {
    return m_TargetSet ? m_Target.Get() : FindTarget();
}

host::Component* ButtonExtend::FindTarget() const {
    if (m_TargetRef.Empty()) {
        return nullptr;
    }
    return FindListenerOn<IPointClick>(m_TargetRef.Get(GetGameObject()));
}

IPointClick* ButtonExtend::EventHandler() const {
    // Cast from the component handle on each call, so a target destroyed in the meantime gives
    // null, not a dangling pointer.
    return dynamic_cast<IPointClick*>(m_EventHandler.Get());
}

host::GameObject* ButtonExtend::RedDotObj() const {
    return m_RedDotRef.Get(GetGameObject());
}

void ButtonExtend::OnCreate() {
    // The child named "RedDot" is only a fallback for when the template's path leads to no object.
    if (m_RedDotRef.Get(GetGameObject()) == nullptr) {
        m_RedDotRef.Set(GetGameObject().Find("RedDot"));
    }
}

void ButtonExtend::OnStart() {
    if (host::Button* button = GetGameObject().GetComponent<host::Button>()) {
        m_Button = host::Handle<host::Button>(button);
        m_ClickToken = button->OnClick().Add([this] { OnClick(); });
    }
    host::Component* target = Target();
    if (dynamic_cast<IPointClick*>(target) != nullptr) {
        m_EventHandler = host::Handle<host::Component>(target);
    }
}

void ButtonExtend::OnDestroy() {
    if (host::Button* button = m_Button.Get()) {
        button->OnClick().Remove(m_ClickToken);
    }
    m_Button.Reset();
}

void ButtonExtend::OnClick() {
    if (m_NoClick) {
        return;
    }
    // Set before the handler runs, so a click raised from inside the handler is swallowed too.
    m_NoClick = true;
    StartRoutine(Guard());
    PlayUISound(m_ClickSound);
    if (IPointClick* handler = EventHandler()) {
        // The window may close or destroy this button while it hears the click.
        const host::Handle<ButtonExtend> self(this);
        handler->OnClick(&GetGameObject());
        if (!self) {
            return;
        }
    }
    // Needs the button's own flag, a living registry and the player's setting, which counts as on
    // when it was never stored.
    if (bVibrate && GameEntry::Exists() &&
        SettingManagerExtend::GetBool(GameEntry::Setting(), EGameConfig::Vibra, true)) {
        PlatformManager::GetInstance().VibrateOnce(kVibrateMilliseconds, kVibrateAmplitude);
    }
}

// Blocks for 2 steps of 0.02 s. With frames of 0.016 s, pending reaches 0.032 on the second frame
// (one step, 0.012 left) and 0.028 on the third (second step), so the button is free after three
// frames. One frame of 0.1 s counts both steps at once.
host::Routine ButtonExtend::Guard() {
    m_DelayTime = 0;
    // Fixed steps are counted from the scaled frame time, as the engine runs them.
    float pending = 0.0f;
    while (m_DelayTime < kGuardSteps) {
        co_await host::WaitFrame{};
        pending += GetWorld()->DeltaTime();
        while (pending >= kFixedStep && m_DelayTime < kGuardSteps) {
            pending -= kFixedStep;
            ++m_DelayTime;
        }
    }
    m_NoClick = false;
}

} // namespace brumbix
