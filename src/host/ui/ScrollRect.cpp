/*
 * Moves a content rectangle within a viewport from drags, the wheel, and its own glide or spring.
 * The drag and wheel handlers write the content's anchored position at once; OnUpdate carries the
 * motion on after release, works out the drag's speed from the distance covered since the last
 * frame, and tells the listeners. Code that must respect the edges asks Offset, which rests on
 * Measure, how far the content is out of place. While m_Dragging is set, OnUpdate leaves the
 * position alone and OnScroll does nothing.
 */
#include "host/ui/ScrollRect.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(ScrollRect);

namespace {

// Canvas units of overstretch small enough to call the spring done.
constexpr float kSettled = 0.1f;

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `over` past an edge of a view `size` long actually goes: less and less.
float Rubber(float over, float size) {
    if (size <= 0.0f) {
        return 0.0f;
    }
    // The result approaches `size` but stays below it, and keeps the sign of `over`. Dragging 100
    // past the edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / size + 1.0f)) * size * (over < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from `current` toward `target` over about `smoothTime`; updates `speed`.
float Spring(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to 0; the spring then closes almost
    // at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, so a slow frame
    // cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (result > target)) {
        // The comparison covers both directions: coming from below it holds once the result is
        // above the target, coming from above once the result is at or under it.
        result = target;
        speed = 0.0f;
    }
    return result;
}

} // namespace

void ScrollRect::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"content", "viewport", "horizontal", "vertical", "movementType", "elasticity",
                         "inertia", "decelerationRate"});
    m_Content.SetPath(settings.String("content"));
    m_Viewport.SetPath(settings.String("viewport"));
    m_Horizontal = settings.Bool("horizontal", true);
    m_Vertical = settings.Bool("vertical", true);
    m_Movement = ReadChoice(settings, "movementType", MovementType::Elastic,
                            {{"unrestricted", MovementType::Unrestricted},
                             {"elastic", MovementType::Elastic},
                             {"clamped", MovementType::Clamped}});
    m_Elasticity = settings.Float("elasticity", 0.1f);
    m_Inertia = settings.Bool("inertia", true);
    m_Deceleration = settings.Float("decelerationRate", 0.135f);
    if (m_Content.Path().empty()) {
        settings.Fail("\"content\" names no object");
    }
    if (m_Deceleration < 0.0f || m_Deceleration > 1.0f) {
        settings.Fail("\"decelerationRate\" must be 0 to 1");
    }
}

void ScrollRect::OnCopied(const CopyMap& map) {
    m_Content.OnCopied(map);
    m_Viewport.OnCopied(map);
}

RectTransform* ScrollRect::Content() const {
    GameObject* content = m_Content.Get(GetGameObject());
    return content != nullptr ? content->GetRectTransform() : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    // An unset viewport means the scroll view's own object; one that is set but cannot be found
    // gives null instead.
    GameObject* viewport = m_Viewport.Empty() ? &GetGameObject() : m_Viewport.Get(GetGameObject());
    return viewport != nullptr ? viewport->GetRectTransform() : nullptr;
}

// Measure resolves the content's anchors against the viewport's rectangle, which is right only
// when the viewport is the direct parent. Content nested deeper therefore counts as not ready, and
// callers leave it where it is. The pointers are for use only when this returns true, as either
// may be null otherwise.
bool ScrollRect::Ready(RectTransform*& content, RectTransform*& viewport) const {
    content = Content();
    viewport = Viewport();
    return content != nullptr && viewport != nullptr &&
           content->GetGameObject().Parent() == &viewport->GetGameObject();
}

void ScrollRect::Measure(const RectTransform& content, const RectTransform& viewport, Vector2 move,
                         Bounds& box, Bounds& view) const {
    const RectTransform::Rect& v = viewport.GetRect();
    view = {{v.x, v.y}, {v.x + v.width, v.y + v.height}};
    // The content's box from its settings now (it may have moved since the last layout).
    const Vector2 viewSize{v.width, v.height};
    // Anchors are fractions of the view and the size delta is added on top: anchors 0 to 1 in a
    // view 300 high with a delta of 200 make content 500 high.
    const Vector2 size =
        Vector2::Scale(content.AnchorMax() - content.AnchorMin(), viewSize) + content.SizeDelta();
    const Vector2 pivot = content.Pivot();
    // The anchored position counts from a point between the two anchors, placed there by the
    // pivot; with equal anchors it is simply that anchor.
    const Vector2 anchorAt{
        v.x + (content.AnchorMin().x + (content.AnchorMax().x - content.AnchorMin().x) * pivot.x) * v.width,
        v.y + (content.AnchorMin().y + (content.AnchorMax().y - content.AnchorMin().y) * pivot.y) * v.height};
    // Adding `move` here lets callers test a position before writing it to the content.
    const Vector2 at = anchorAt + content.AnchoredPosition() + move;
    box.min = at - Vector2::Scale(pivot, size);
    box.max = box.min + size;
    // Content smaller than the view keeps its pivot's place within a box the view's size.
    for (int axis = 0; axis < 2; ++axis) {
        const float extra = Get(viewSize, axis) - Get(size, axis);
        // Content 100 high in a view of 300 with its pivot at the top (1) has 200 to spare: the
        // minimum drops by 200 and the maximum stays. Offset then holds the content's top to the
        // view's top, where the bare box would be drawn to the bottom edge.
        if (extra > 0.0f) {
            At(box.min, axis) -= extra * Get(pivot, axis);
            At(box.max, axis) += extra * (1.0f - Get(pivot, axis));
        }
    }
}

Vector2 ScrollRect::Offset(const RectTransform& content, const RectTransform& viewport, Vector2 move) const {
    if (m_Movement == MovementType::Unrestricted) {
        return {};
    }
    Bounds box;
    Bounds view;
    Measure(content, viewport, move, box, view);
    Vector2 offset;
    const bool axes[2] = {m_Horizontal, m_Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
            continue;
        }
        // Measure makes the box at least as large as the view, so a gap opens at one end at most
        // and one correction closes it. A view from 0 to 300 with a box from 40 to 540 gives -40.
        // An axis that does not scroll keeps an offset of 0.
        if (Get(box.min, axis) > Get(view.min, axis)) {
            At(offset, axis) = Get(view.min, axis) - Get(box.min, axis);
        } else if (Get(box.max, axis) < Get(view.max, axis)) {
            At(offset, axis) = Get(view.max, axis) - Get(box.max, axis);
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    if (!Ready(content, viewport)) {
        return {};
    }
    Bounds box;
    Bounds view;
    Measure(*content, *viewport, {}, box, view);
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room =
            (Get(box.max, axis) - Get(box.min, axis)) - (Get(view.max, axis) - Get(view.min, axis));
        // With a box of 500 and a view of 300 the room is 200; a box starting 50 before the view
        // gives 0.25. Without room the division is avoided, and the answer is 0 or 1 by the side
        // the content has been moved to.
        At(position, axis) = room > 0.0f ? (Get(view.min, axis) - Get(box.min, axis)) / room
                                         : (Get(view.min, axis) > Get(box.min, axis) ? 1.0f : 0.0f);
    }
    return position;
}

// Neither limits the position to 0..1 nor stops a glide: a value outside the range goes past the
// edge, and speed still in m_Velocity moves the content on in the next update. Call StopMovement
// as well if it must stay put.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    if (!Ready(content, viewport)) {
        return;
    }
    Bounds box;
    Bounds view;
    Measure(*content, *viewport, {}, box, view);
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room =
            (Get(box.max, axis) - Get(box.min, axis)) - (Get(view.max, axis) - Get(view.min, axis));
        // The reverse of NormalizedPosition: 0.25 with a room of 200 puts the box's start 50
        // before the view's. The anchored position shifts by the same difference, so anchors and
        // pivot need no handling.
        const float wantedMin = Get(view.min, axis) - Get(position, axis) * room;
        At(anchored, axis) += wantedMin - Get(box.min, axis);
    }
    content->SetAnchoredPosition(anchored);
}

std::uint16_t ScrollRect::PointerEvents() const {
    return PointerBit(PointerEvent::Down) | PointerBit(PointerEvent::BeginDrag) |
           PointerBit(PointerEvent::Drag) | PointerBit(PointerEvent::EndDrag) |
           PointerBit(PointerEvent::Scroll);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    if (m_Dragging || !Ready(content, viewport)) {
        return;
    }
    // Wheel up shows what is above: the content goes down.
    Vector2 move{m_Horizontal && !m_Vertical ? data.scrollDelta.y * kScrollStep : 0.0f,
                 m_Vertical ? -data.scrollDelta.y * kScrollStep : 0.0f};
    // Applies to elastic views too, so the wheel does not stretch them. With 50 units left below,
    // one notch down asks for 120, Offset answers -70 and the content moves 50.
    if (m_Movement != MovementType::Unrestricted) {
        move += Offset(*content, *viewport, move);
    }
    // A glide left running would carry the content on from where the wheel put it.
    m_Velocity = {};
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

// Gives the pointer in the viewport's local space, the space the content's position is measured
// in. It does not test the rectangle: the result is true whenever there is a viewport, so a drag
// goes on when the pointer leaves the view.
bool ScrollRect::PointerInViewport(const PointerEventData& data, Vector2& local) const {
    RectTransform* viewport = Viewport();
    if (viewport == nullptr) {
        return false;
    }
    const Vector3 point = viewport->GetGameObject().GetTransform().InverseTransformPoint(
        {data.position.x, data.position.y, 0.0f});
    local = {point.x, point.y};
    return true;
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    // A press that reaches the view halts a glide even if no drag follows.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    if (!Ready(content, viewport) || !PointerInViewport(data, m_PointerStart)) {
        return;
    }
    // The content's and the pointer's starting places belong together: OnDrag works from this
    // pair, and ignores events until both are recorded and m_Dragging is set.
    m_ContentStart = content->AnchoredPosition();
    m_Velocity = {};
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    Vector2 local;
    if (!m_Dragging || !Ready(content, viewport) || !PointerInViewport(data, local)) {
        return;
    }
    // Counted from the start of the drag, not added to the present position, which may already
    // hold a resisted stretch; adding to that would apply the resistance again with each event.
    Vector2 wanted = m_ContentStart + (local - m_PointerStart);
    if (!m_Horizontal) {
        wanted.x = content->AnchoredPosition().x;
    }
    if (!m_Vertical) {
        wanted.y = content->AnchoredPosition().y;
    }
    // Offset expects a move from where the content is now, so the wanted position is turned into a
    // difference first.
    const Vector2 offset = Offset(*content, *viewport, wanted - content->AnchoredPosition());
    wanted += offset;
    // The content has just been put exactly on the edge; elastic views give back a reduced part of
    // the excess. Dragged 100 too far in a 200 view, the offset is -100, Rubber gives about -43,
    // and the content ends 43 past the edge.
    if (m_Movement == MovementType::Elastic) {
        const RectTransform::Rect& view = viewport->GetRect();
        if (offset.x != 0.0f) {
            wanted.x -= Rubber(offset.x, view.width);
        }
        if (offset.y != 0.0f) {
            wanted.y -= Rubber(offset.y, view.height);
        }
    }
    content->SetAnchoredPosition(wanted);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // m_Velocity is kept, as it is the speed the glide in OnUpdate starts from.
    m_Dragging = false;
}

void ScrollRect::OnUiDisable() {
    // Later Drag events are ignored until a new BeginDrag, and no old speed resumes when the view
    // is enabled again.
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::OnUpdate() {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    World* world = GetWorld();
    if (world == nullptr || !Ready(content, viewport)) {
        return;
    }
    const float dt = world->UnscaledDeltaTime();
    // The drag speed below divides by dt. m_LastPosition is left as it was, so a move made in such
    // a frame is reported in the next one that has time in it.
    if (dt <= 0.0f) {
        return;
    }
    const Vector2 offset = Offset(*content, *viewport, {});
    if (!m_Dragging &&
        (offset.x != 0.0f || offset.y != 0.0f || m_Velocity.x != 0.0f || m_Velocity.y != 0.0f)) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(m_Velocity, axis);
            // Past an edge the spring takes over from inertia on that axis alone, starting with
            // the glide's speed. The other axis may still be gliding.
            if (m_Movement == MovementType::Elastic && Get(offset, axis) != 0.0f) {
                At(position, axis) = Spring(Get(position, axis), Get(position, axis) + Get(offset, axis),
                                            speed, m_Elasticity, dt);
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                // The spring only ever nears its end: a last sliver is put in place at once.
                if (speed == 0.0f && std::abs(Get(offset, axis)) < kSettled) {
                    At(position, axis) = Get(content->AnchoredPosition(), axis) + Get(offset, axis);
                }
            } else if (m_Inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, whether in one step or sixty. Since such
                // a decay does not reach zero by itself, speeds under 1 are cut off below.
                speed *= std::pow(m_Deceleration, dt);
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                At(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        // The new position is tested before it is written, so a clamped view does not show a frame
        // past its edge.
        if (m_Movement == MovementType::Clamped) {
            position += Offset(*content, *viewport, position - content->AnchoredPosition());
        }
        content->SetAnchoredPosition(position);
    }
    const Vector2 now = content->AnchoredPosition();
    if (m_Dragging && m_Inertia && m_HasLast) {
        // Moving 10 units in 0.02 s is a fresh speed of 500; the blend is 0.2, so a velocity of 0
        // rises to 100. Blending keeps one jerky frame from setting the whole glide, and the cap
        // stops frames over 0.1 s from overshooting the measured speed.
        const Vector2 fresh = (now - m_LastPosition) * (1.0f / dt);
        const float blend = std::min(1.0f, dt * 10.0f);
        m_Velocity = m_Velocity + (fresh - m_Velocity) * blend;
    }
    // Comparing positions catches moves from any source, including the setters and the wheel. The
    // first pass only records the place and tells nobody. As `now` was taken before the call, a
    // listener that moves the content causes another notice in the next update.
    if (!m_HasLast || !(now == m_LastPosition)) {
        if (m_HasLast) {
            m_OnValueChanged.Invoke(NormalizedPosition());
        }
        m_LastPosition = now;
        m_HasLast = true;
    }
}

} // namespace brumbix::host
