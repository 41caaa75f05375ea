#pragma once

#include "host/scene/Vector2.h"
#include "host/ui/Listeners.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/PointerTarget.h"
#include "host/ui/UiElement.h"

namespace brumbix::host {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// A view of content larger than its viewport, moved by dragging. Past the content's edges an elastic
// view stretches with resistance and springs back when let go; a clamped one stops at the edges. Let go
// while moving, it glides on and slows down (inertia). The content is a child of the viewport (the
// scroll view's own object unless set), and the viewport carries a RectMask to clip it. Positions run 0
// to 1 from the bottom-left (1 on y: the top).
//
// Template settings: "content" (a path), "viewport" (a path; the object itself), "horizontal" (true),
// "vertical" (true), "movementType" ("unrestricted", "elastic", "clamped"; "elastic"), "elasticity"
// (0.1 s), "inertia" (true), "decelerationRate" (0.135: the share of speed left after a second).
class ScrollRect final : public CopyableComponent<ScrollRect, UiElement>, public PointerTarget {
public:
    static constexpr float kScrollStep = 120.0f;

    void ReadSettings(ComponentSettings& settings) override;

    RectTransform* Content() const;
    void SetContent(GameObject* content) { m_Content.Set(content); }
    RectTransform* Viewport() const;
    void SetViewport(GameObject* viewport) { m_Viewport.Set(viewport); }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType Movement() const { return m_Movement; }
    void SetMovement(MovementType type) { m_Movement = type; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float DecelerationRate() const { return m_Deceleration; }
    void SetDecelerationRate(float rate) { m_Deceleration = rate; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Canvas units per second.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }
    // Told the normalized position whenever the content moved in a frame.
    Listeners<Vector2>& OnValueChanged() { return m_OnValueChanged; }

    std::uint16_t PointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // The wheel moves the content by kScrollStep canvas units a notch, within its edges.
    void OnScroll(PointerEventData& data) override;
    void OnCopied(const CopyMap& map) override;

protected:
    void OnUpdate() override;
    void OnUiDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
    };

    bool Ready(RectTransform*& content, RectTransform*& viewport) const;
    // The content's and the view's boxes in the viewport's space, with the content moved by `move`.
    void Measure(const RectTransform& content, const RectTransform& viewport, Vector2 move,
                 Bounds& contentBox, Bounds& view) const;
    // How far the content must move (with `move` applied) to sit within the view.
    Vector2 Offset(const RectTransform& content, const RectTransform& viewport, Vector2 move) const;
    bool PointerInViewport(const PointerEventData& data, Vector2& local) const;

    ObjectRef m_Content;
    ObjectRef m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_Deceleration = 0.135f;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Vector2 m_LastPosition;
    bool m_HasLast = false;
    Listeners<Vector2> m_OnValueChanged;
};

} // namespace brumbix::host
