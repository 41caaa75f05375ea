#pragma once

#include "host/scene/Transform.h"
#include "host/scene/Vector2.h"

namespace brumbix::host {

// A rectangle relative to the parent's rectangle: where its corners are anchored, the pivot, and its
// offset and size from the anchors. This holds the data; the layout that computes the rectangle and the
// local position from it comes with the widgets.
class RectTransform final : public CopyableComponent<RectTransform, Transform> {
public:
    // x and y of the lower-left corner relative to the pivot, in the object's own space.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        bool operator==(const Rect&) const = default;
    };

    RectTransform() = default;

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor) { m_AnchorMin = anchor; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor) { m_AnchorMax = anchor; }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
    // The pivot's offset from the point the anchors give it.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { m_AnchoredPosition = position; }
    // How much larger the rectangle is than the distance between its anchors.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size) { m_SizeDelta = size; }

    // The lower-left and upper-right corners' offsets from their anchors; setting one moves that corner
    // only, keeping the other where it is.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // Anchors at the parent's corners, no offsets: the rectangle fills its parent.
    void Stretch();

    // The rectangle the layout last computed.
    const Rect& GetRect() const { return m_Rect; }
    void SetRect(const Rect& rect) { m_Rect = rect; }

    // Where the layout last put the local position. A local position moved since then (by code or a
    // tween) moves the anchored position by as much, so that both ways of placing the rectangle agree.
    bool HasLaidOutPosition() const { return m_LaidOut; }
    Vector2 LaidOutPosition() const { return m_LaidOutPosition; }
    void SetLaidOutPosition(Vector2 position) {
        m_LaidOutPosition = position;
        m_LaidOut = true;
    }

private:
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
    Rect m_Rect;
    Vector2 m_LaidOutPosition;
    bool m_LaidOut = false;
};

} // namespace brumbix::host
