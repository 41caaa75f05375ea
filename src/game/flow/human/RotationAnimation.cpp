/*
 * Turns an object about its y axis and zooms a camera from touch input. OnStart loads the tuning
 * values and gives FingerTouch its callbacks; OnUpdate then runs AutoRotation while play is on and
 * no finger is down. A drag turns the object directly and leaves its direction and size behind for
 * AutoRotation to use as inertia. m_InertiaTime joins the two: a drag sets it to 0, it runs up
 * towards 1, and 2 means that no inertia is left.
 */
#include "game/flow/human/RotationAnimation.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/human/FingerTouch.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/DefineTable.h"
#include "host/HostServices.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"
#include "host/ui/UiSystem.h"
#include "host/view3d/Camera.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(RotationAnimation);

namespace {

// The step is subtracted, so a positive one lowers the y angle, for drags and the automatic turn
// alike.
void Turn(host::Transform& transform, float step) {
    host::Vector3 angles = transform.LocalEulerAngles();
    angles.y -= step;
    transform.SetLocalEulerAngles(angles);
}

} // namespace

void RotationAnimation::ReadSettings(host::ComponentSettings& settings) {
    // The present value is passed as the fallback, so a missing key changes nothing.
    m_AutoRotationSpeed = settings.Float("autoRotationSpeed", m_AutoRotationSpeed);
    if (settings.Has("inertiaCurve")) {
        if (const host::Result<void> read = m_AnimationCurve.Read(settings.Json()["inertiaCurve"]); !read) {
            settings.Fail("\"inertiaCurve\": " + read.error());
        }
    }
}

void RotationAnimation::OnStart() {
    m_IsHand = false;
    // Each test guards the next one. If the table isn't loaded, the field defaults and the values
    // from the settings stay in force.
    if (GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Table) &&
        GameEntry::Table().Define().IsLoaded()) {
        const Define_TableLoader& define = GameEntry::Table().Define();
        m_DefaultRotationSpeed = define.GetInt(kDefineAutoSpeed);
        m_HandRotationSpeed = static_cast<float>(define.GetInt(kDefineHandSpeed));
        m_MaxInertiaTime = define.GetFloat(kDefineInertiaTime);
        m_MaxIneratiaRatio = define.GetFloat(kDefineInertiaRatio);
        // Whichever way round the table holds them, the wider one bounds the zoom out.
        const float a = define.GetFloat(kDefineWidestView);
        const float b = define.GetFloat(kDefineNarrowestView);
        // By use, m_MinFOV is the upper limit of the angle and m_MaxFOV the lower: table values 25
        // and 70 give 70 and 25 in either order. OnZoomFinger relies on this when it clamps.
        m_MinFOV = std::max(a, b);
        m_MaxFOV = std::min(a, b);
        // Has to follow the read of m_DefaultRotationSpeed, which it multiplies.
        RefreshRotation(-1.0f);
    }
    m_RotationDir = 1;
    m_InertiaTime = 2.0f;
    auto touchEvent = std::make_unique<TouchEvent>();
    // The callbacks capture this, so they may run only while this component exists.
    touchEvent->OnFinger = [this](float dx) { OnFinger(dx); };
    touchEvent->OnFingerStart = [this] { OnFingerStart(); };
    touchEvent->OnFingerFinish = [this] { OnFingerFinish(); };
    touchEvent->OnZoomFinger = [this](float scale) { OnZoomFinger(scale); };
    GetGameObject().GetOrAddComponent<FingerTouch>().InitTouchEvent(std::move(touchEvent));
}

void RotationAnimation::OnEnable() {
    Subscribe(true);
}

void RotationAnimation::OnDisable() {
    Subscribe(false);
}

void RotationAnimation::Subscribe(bool on) {
    // A repeated call with the same state adds no second handler. m_Subscribed changes only when
    // the event module is there, so a later OnEnable can still subscribe.
    if (on == m_Subscribed || !GameEntry::Exists() || !GameEntry::HasSlot(ModuleSlot::Event)) {
        return;
    }
    m_Subscribed = on;
    GameEntry::Event().SetSubscribed(UIEvent::RefreshRotationSpeed,
                                     EventHandler::Of<&RotationAnimation::RefreshRotationSpeed>(this), on);
}

void RotationAnimation::RefreshRotation(float factor) {
    if (!GameEntry::Exists() || !GameEntry::HasSlot(ModuleSlot::Setting)) {
        return;
    }
    if (factor < 0.0f) {
        factor = SettingManagerExtend::GetFloat(GameEntry::Setting(), EGameConfig::AutoRotationSpeed, 0.5f);
    }
    // With 20 from the table and a factor of 0.5, the automatic turn runs at 10 degrees per
    // second.
    m_AutoRotationSpeed = factor * static_cast<float>(m_DefaultRotationSpeed);
}

void RotationAnimation::RefreshRotationSpeed(ObjectRef, const GameEventArgs& e) {
    // Any other payload type gives -1, which makes RefreshRotation read the saved setting.
    const auto* data = dynamic_cast<const EventData<float>*>(&e);
    RefreshRotation(data != nullptr ? data->Data : -1.0f);
}

void RotationAnimation::ResetRotation() {
    GetTransform().SetLocalEulerAngles({});
    m_IsPlay = false;
}

void RotationAnimation::AutoRotation(float deltaTime) {
    float step = m_AutoRotationSpeed * deltaTime;
    // With m_MaxInertiaTime at 0.5, a frame of 0.1 seconds adds 0.2; a time of 0 or less adds 2,
    // which avoids the division and ends the inertia. With ratio 0.5, size 4 and a curve value of
    // 0.25, a frame of 1/30 second adds 0.5 * 4 * 0.75 = 1.5 degrees.
    if (m_InertiaTime < 1.0f) {
        float t = m_InertiaTime + (m_MaxInertiaTime > 0.0f ? deltaTime / m_MaxInertiaTime : 2.0f);
        if (t > 1.0f) {
            t = 2.0f;
        }
        m_InertiaTime = t;
        // Scaled by the frame time, so the inertia carries as far at any frame rate.
        step += m_MaxIneratiaRatio * m_InertiaSize * (1.0f - m_AnimationCurve.Evaluate(t)) * deltaTime *
                kInertiaFrameRate;
    }
    // m_InertiaSize carries no sign, so the last drag's direction steers both the automatic turn
    // and the inertia.
    Turn(GetTransform(), static_cast<float>(m_RotationDir) * step);
}

float RotationAnimation::ScreenWidth() const {
    if (m_ScreenWidth > 0.0f) {
        return m_ScreenWidth;
    }
    return GameEntry::Exists() ? static_cast<float>(GameEntry::Host().Ui().ScreenWidth()) : 0.0f;
}

void RotationAnimation::OnFinger(float dx) {
    const float width = ScreenWidth();
    // Without a known width the drag is ignored, as the step divides by it.
    if (width <= 0.0f) {
        return;
    }
    // Kept whole rather than cut to whole degrees, so a slow drag turns the model too.
    const float step = m_HandRotationSpeed * dx / width;
    // At a hand speed of 200, a drag of 108 pixels on a width of 1080 turns the object by 20
    // degrees.
    Turn(GetTransform(), step);
    // A zero step keeps the last direction, so m_RotationDir stays 1 or -1.
    if (step != 0.0f) {
        m_RotationDir = step > 0.0f ? 1 : -1;
    }
    // Restarted by each drag step; OnUpdate holds AutoRotation back while m_IsHand is set, so the
    // fall-off begins after the release.
    m_InertiaTime = 0.0f;
    m_InertiaSize = std::abs(step);
}

host::Camera* RotationAnimation::TargetCamera() const {
    if (m_Camera != nullptr) {
        return m_Camera;
    }
    return GetWorld() != nullptr ? host::Camera::Main(*GetWorld()) : nullptr;
}

void RotationAnimation::OnZoomFinger(float scale) {
    host::Camera* camera = TargetCamera();
    if (camera == nullptr) {
        return;
    }
    float v = camera->FieldOfView();
    m_CurFOV = v;
    // The change is relative to the current angle: at 50 degrees with a zoom speed of 1, a scale
    // of 1.1 gives 55.
    v += (scale - 1.0f) * v * m_ZoomSpeed;
    if (v > m_MinFOV) {
        v = m_MinFOV;
    }
    if (v < m_MaxFOV) {
        v = m_MaxFOV;
    }
    camera->SetFieldOfView(v);
}

void RotationAnimation::OnUpdate() {
    if (m_IsPlay && !m_IsHand && GetWorld() != nullptr) {
        AutoRotation(GetWorld()->DeltaTime());
    }
}

} // namespace brumbix
