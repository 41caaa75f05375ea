/*
 * Places the rectangles of every canvas for one screen size, lists the graphics with their screen
 * placement, then draws from that list or finds what lies under a point. Run looks for the topmost
 * canvas on each path and walks the tree below it parent first, so a child is always placed in a
 * settled rectangle. A nested canvas that sorts on its own is put off and gets its own batch, a
 * range of m_Entries; m_Order holds the batches from back to front. Draw goes through that order
 * forwards and Raycast backwards. Entries hold bare pointers, so ask IsCurrent before using the
 * list again.
 */
#include "host/ui/UiLayout.h"

#include "host/render/DrawList.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/DrawContext.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/MeshEffect.h"
#include "host/ui/UiEpoch.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

namespace {

// Deeper than any window; a bound so that a runaway tree cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// The rectangle is in the object's own space with the pivot as origin: 800 by 600 with pivot (0.5,
// 0.5) starts at (-400, -300).
RectTransform::Rect ScreenRect(float width, float height, Vector2 pivot) {
    return {-pivot.x * width, -pivot.y * height, width, height};
}

// Flips a y-up box to y-down pixels and rounds outwards, so a partly covered pixel stays inside.
// On a screen 600 high, minY 100.5 and maxY 200.25 give y0 = floor(399.75) = 399 and y1 =
// ceil(499.5) = 500, a height of 101.
SDL_Rect ToScreen(const UiClip& clip, int screenHeight) {
    const int x0 = static_cast<int>(std::floor(clip.minX));
    const int x1 = static_cast<int>(std::ceil(clip.maxX));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(screenHeight) - clip.maxY));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - clip.minY));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Asks for the first lines of an object ahead of use: a large tree does not fit the caches, and the walk
// would otherwise wait on every object in turn.
void Prefetch(const void* object, int lines) {
    const char* at = static_cast<const char*>(object);
    for (int i = 0; i < lines; ++i) {
        // A prefetch is only a hint: it changes no result and does not fault, so the steps of 64
        // bytes may run past the end of a small object.
        __builtin_prefetch(at + 64 * i);
    }
}

// The part of the screen (pixels, y down) that can show anything.
struct Seen {
    float left;
    float top;
    float right;
    float bottom;

    // Takes the overlap of the two boxes, so a clip can only narrow what the screen allows.
    Seen Within(const SDL_Rect& clip) const {
        return {std::max(left, static_cast<float>(clip.x)), std::max(top, static_cast<float>(clip.y)),
                std::min(right, static_cast<float>(clip.x + clip.w)),
                std::min(bottom, static_cast<float>(clip.y + clip.h))};
    }
    // A pixel of slack, so that rounding never leaves out what would touch a pixel.
    bool Meets(const UiGraphicEntry& entry) const {
        constexpr float kSlack = 1.0f;
        // With left at 0, an entry whose right edge is at -0.5 still meets and one that ends at -1
        // does not. An edge that is not a number fails its comparison and so never rules the entry
        // out.
        return !(entry.right <= left - kSlack || entry.left >= right + kSlack ||
                 entry.bottom <= top - kSlack || entry.top >= bottom + kSlack);
    }
};

} // namespace

// The first enabled component of each role wins, in component order; when it is disabled, the next
// one of that role takes over.
UiLayout::Roles UiLayout::Scan(const GameObject& object) {
    Roles roles;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (!component->IsEnabled()) {
            continue;
        }
        UiElement* element = UiElement::Of(component);
        if (element == nullptr) {
            continue;
        }
        // The whole value is compared, not single bits: a component reporting two roles at once
        // would match no case. The casts below are unchecked, so a role must only be reported by a
        // component of the matching class.
        switch (element->UiRoles()) {
        case kUiRoleCanvas:
            roles.canvas = roles.canvas != nullptr ? roles.canvas : static_cast<Canvas*>(element);
            break;
        case kUiRoleGroup:
            roles.group = roles.group != nullptr ? roles.group : static_cast<CanvasGroup*>(element);
            break;
        case kUiRoleGraphic:
            // One graphic draws per object, the first.
            roles.graphic = roles.graphic != nullptr ? roles.graphic : static_cast<Graphic*>(element);
            break;
        case kUiRoleMask:
            // The clip is cut from the object's own rectangle, so only the presence of a mask
            // matters, not which component it is.
            roles.mask = true;
            break;
        case kUiRoleLayoutGroup:
            roles.layout = roles.layout != nullptr ? roles.layout : static_cast<LayoutGroup*>(element);
            break;
        case kUiRoleFitter:
            roles.fitter = roles.fitter != nullptr ? roles.fitter : static_cast<ContentSizeFitter*>(element);
            break;
        case kUiRoleLayoutElement:
            roles.element = roles.element != nullptr ? roles.element : static_cast<LayoutElement*>(element);
            break;
        case kUiRoleMeshEffect:
            roles.effect = roles.effect != nullptr ? roles.effect : static_cast<MeshEffect*>(element);
            break;
        default:
            break;
        }
    }
    return roles;
}

// Roles are remembered by place in the walk. Visit hands out places counting up from 0, so in an
// unchanged tree each object meets its old slot and Scan is skipped.
UiLayout::Roles UiLayout::RolesAt(std::size_t visit, const GameObject& object) {
    // The walk goes the way it went last time: what it will meet a few objects on is asked for now.
    constexpr std::size_t kAhead = 6;
    if (visit + kAhead < m_Known.size()) {
        const KnownRoles& ahead = m_Known[visit + kAhead];
        Prefetch(ahead.object, 3);
        if (ahead.rect != nullptr) {
            Prefetch(ahead.rect, 4);
        }
        if (ahead.roles.graphic != nullptr) {
            Prefetch(ahead.roles.graphic, 6);
        }
    }
    if (visit < m_Known.size()) {
        KnownRoles& known = m_Known[visit];
        // The tree can change its order or gain objects without moving the epoch. The slot then
        // names another object and is scanned afresh; one object inserted early shifts all later
        // ones, which costs one scan each in that Run.
        if (known.object != &object) {
            known = {&object, object.GetRectTransform(), Scan(object)};
        }
        return known.roles;
    }
    const Roles roles = Scan(object);
    // Places come without gaps, so a list that is too short grows exactly at its end.
    if (visit == m_Known.size()) {
        m_Known.push_back({&object, object.GetRectTransform(), roles});
    }
    return roles;
}

// False before the first Run. Only the count is compared; a new screen size is not noticed here.
bool UiLayout::IsCurrent() const {
    return m_HasRun && m_Epoch == UiEpoch::Value();
}

// The phases depend on each other: roots are walked first, which fills m_Pending, the put-off
// canvases follow, and only then are all batches there to be sorted. The context is borrowed for
// this call alone, and the pointer is dropped at the end.
void UiLayout::Run(int screenWidth, int screenHeight, LayoutContext& context) {
    m_Context = &context;
    // A size of zero or less becomes one pixel, so that scale and root rectangles are never worked
    // out from an empty screen.
    m_ScreenWidth = std::max(1, screenWidth);
    m_ScreenHeight = std::max(1, screenHeight);
    m_Entries.clear();
    m_Clips.clear();
    m_Batches.clear();
    m_Pending.clear();
    m_Visited = 0;
    m_Sequence = 0;
    // Zero means that no root canvas was met yet. StartBatch replaces it with the scale of the
    // first root, and the check near the end turns a remaining zero into 1.
    m_MainScale = 0.0f;
    // A component that joins or leaves, or an object shown or hidden with UI pieces on it, moves the
    // epoch; only then can what an object is to the layout have changed.
    const std::uint64_t epoch = UiEpoch::Value();
    if (epoch != m_KnownEpoch) {
        m_Known.clear();
        m_KnownEpoch = epoch;
    }
    for (const auto& root : m_World.RootObjects()) {
        if (root->ActiveSelf() && !root->IsDestroyed()) {
            FindRoots(*root);
        }
    }
    // Canvases that sort on their own, found along the way (and inside each other).
    for (std::size_t i = 0; i < m_Pending.size(); ++i) {
        // A copy, not a reference: StartBatch may add to m_Pending, and a vector that grows would
        // leave a reference dangling. The loop goes by index and asks for the size each time, so
        // canvases added on the way get their turn too.
        const Pending pending = m_Pending[i];
        StartBatch(*pending.object, *pending.canvas, &pending.parentRect, pending.parentWorld, pending.state,
                   false);
    }
    m_Order.clear();
    for (std::size_t i = 0; i < m_Batches.size(); ++i) {
        m_Order.push_back(static_cast<int>(i));
    }
    // Few batches: a stable insertion sort that needs no buffer.
    for (std::size_t i = 1; i < m_Order.size(); ++i) {
        // Only a strictly greater order moves back, so equal orders stay as they were started:
        // batches with orders 0, 5, 0 end up as 0, 2, 1.
        const int moving = m_Order[i];
        std::size_t j = i;
        while (j > 0 && m_Batches[static_cast<std::size_t>(m_Order[j - 1])].order >
                            m_Batches[static_cast<std::size_t>(moving)].order) {
            m_Order[j] = m_Order[j - 1];
            --j;
        }
        m_Order[j] = moving;
    }
    if (m_MainScale <= 0.0f) {
        m_MainScale = 1.0f;
    }
    m_Context = nullptr;
    m_HasRun = true;
    // Read after the walk, while m_KnownEpoch keeps the count from before it. A bump during the
    // walk therefore makes the next Run drop the kept roles.
    m_Epoch = UiEpoch::Value();
}

// Stops at the first canvas on each path, since Visit deals with those below it. A disabled canvas
// is not seen by Scan, so the search goes on beneath it. Scan is called directly because objects
// above a canvas take no place in the numbered walk.
void UiLayout::FindRoots(GameObject& object) {
    const Roles roles = Scan(object);
    if (roles.canvas != nullptr) {
        StartBatch(object, *roles.canvas, nullptr, Affine2D(), State(), true);
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            FindRoots(*child);
        }
    }
}

// Walks one canvas to the end before returning, so the entries it adds lie together between begin
// and end; a canvas without graphics leaves the two equal. parentRect may be null only for a root,
// which does not read it.
void UiLayout::StartBatch(GameObject& object, Canvas& canvas, const RectTransform::Rect* parentRect,
                          const Affine2D& parentWorld, State state, bool root) {
    Batch batch{canvas.SortingOrder(), m_Sequence++, static_cast<std::uint32_t>(m_Entries.size()), 0};
    canvas.m_Root = root;
    if (root) {
        state = State();
        const float scale = Canvas::ScaleFor(m_ScreenWidth, m_ScreenHeight, canvas.ReferenceResolution(),
                                             canvas.MatchWidthOrHeight());
        state.scale = scale;
        if (m_MainScale <= 0.0f) {
            m_MainScale = scale;
        }
        canvas.m_ScaleFactor = scale;
        // A root covers the screen: its size in canvas units, its pivot at the pivot's place on screen.
        const float width = static_cast<float>(m_ScreenWidth) / scale;
        // With 1920 by 1080 pixels and a scale of 1.5 the root measures 1280 by 720 units. At
        // pivot (0.5, 0.5) it sits at pixel (960, 540).
        const float height = static_cast<float>(m_ScreenHeight) / scale;
        Transform& transform = object.GetTransform();
        const Vector3 old = transform.LocalPosition();
        Vector2 pivot{0.5f, 0.5f};
        if (RectTransform* rect = object.GetRectTransform()) {
            pivot = rect->Pivot();
            rect->SetSizeDelta({width, height});
            rect->SetAnchoredPosition({});
            rect->SetRect(ScreenRect(width, height, pivot));
        }
        const Vector3 position{pivot.x * static_cast<float>(m_ScreenWidth),
                               pivot.y * static_cast<float>(m_ScreenHeight), old.z};
        transform.SetLocalPosition(position);
        transform.SetLocalScale({scale, scale, 1.0f});
        if (RectTransform* rect = object.GetRectTransform()) {
            // Kept in step with the transform, so that Place does not take this pixel position for
            // a move if the canvas is later laid out as a child.
            rect->SetLaidOutPosition({position.x, position.y});
        }
        // Built from the values above and not from the transform, so a rotation set on the root
        // does not reach its graphics.
        const Affine2D world = Affine2D::FromTrs(position, Quaternion(), {scale, scale, 1.0f});
        // Passing true for placed keeps Visit from fitting or placing the root, and tells it that
        // this matrix is already the root's own.
        Visit(object, ScreenRect(width, height, pivot), world, state, true, 0);
    } else {
        canvas.m_ScaleFactor = state.scale;
        // The matrix here is still the parent's, so the canvas is placed like any child. The state
        // brings the alpha, clip and blocking it would have inherited had it not been put off.
        Visit(object, *parentRect, parentWorld, state, false, 0);
    }
    batch.end = static_cast<std::uint32_t>(m_Entries.size());
    m_Batches.push_back(batch);
}

// Anchors are fractions of the parent, the size delta is added to their span. With a parent from x
// -400, 800 wide, anchors 0 to 1, pivot 0.5, size delta -20 and anchored position 0, the width is
// 780, the pivot lands at -400 + 0.5 * 800 = 0 and the rectangle runs from -390 to 390.
void UiLayout::Place(GameObject& object, RectTransform& rect, const RectTransform::Rect& parentRect) {
    Transform& transform = object.GetTransform();
    const Vector3 local = transform.LocalPosition();
    if (rect.HasLaidOutPosition()) {
        // Moved by its local position since the last layout: that is a move of the anchored position.
        const Vector2 laid = rect.LaidOutPosition();
        // Laid out at x 10 and now found at 15, the anchored position grows by 5, so the sum below
        // comes to 15 again while parent and anchors stay the same.
        if (local.x != laid.x || local.y != laid.y) {
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{local.x - laid.x, local.y - laid.y});
        }
    }
    const Vector2 parentSize{parentRect.width, parentRect.height};
    const Vector2 anchorMin = rect.AnchorMin();
    const Vector2 anchorMax = rect.AnchorMax();
    const Vector2 pivot = rect.Pivot();
    const Vector2 size = Vector2::Scale(anchorMax - anchorMin, parentSize) + rect.SizeDelta();
    const Vector2 anchorAt{
        parentRect.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parentSize.x,
        parentRect.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parentSize.y};
    const Vector2 at = anchorAt + rect.AnchoredPosition();
    rect.SetRect({-pivot.x * size.x, -pivot.y * size.y, size.x, size.y});
    if (local.x != at.x || local.y != at.y) {
        transform.SetLocalPosition({at.x, at.y, local.z});
    }
    // Must match the position left in the transform, or the next Run would read the difference as
    // a move and add it to the anchored position.
    rect.SetLaidOutPosition(at);
}

// Runs before Place, which turns the size delta into the real size. The anchor span is taken off
// because Place adds it back: a preferred width of 300 over a span of 200 stores 100. An axis that
// is not fitted keeps its delta.
void UiLayout::Fit(GameObject& object, RectTransform& rect, const Roles& roles,
                   const RectTransform::Rect& parentRect) {
    const ContentSizeFitter& fitter = *roles.fitter;
    if (!fitter.FitsWidth() && !fitter.FitsHeight()) {
        return;
    }
    const Vector2 parentSize{parentRect.width, parentRect.height};
    const Vector2 preferred = PreferredSize(object, parentSize);
    const Vector2 span = Vector2::Scale(rect.AnchorMax() - rect.AnchorMin(), parentSize);
    Vector2 sizeDelta = rect.SizeDelta();
    if (fitter.FitsWidth()) {
        sizeDelta.x = preferred.x - span.x;
    }
    if (fitter.FitsHeight()) {
        sizeDelta.y = preferred.y - span.y;
    }
    rect.SetSizeDelta(sizeDelta);
}

// Each step needs the ones before it: fit, place, matrix, group, graphic, mask, layout group,
// children. The state comes by value, so what this object changes reaches its subtree but not its
// siblings.
void UiLayout::Visit(GameObject& object, const RectTransform::Rect& parentRect, const Affine2D& parentWorld,
                     State state, bool placed, int depth) {
    // Counted before the return below, so a put-off canvas takes two places in the walk: one here
    // and one when its batch starts.
    const Roles roles = RolesAt(m_Visited++, object);
    // A batch starts at depth 0; a canvas met deeper draws with its parent or, sorting on its own, later.
    if (roles.canvas != nullptr && depth > 0 && roles.canvas->OverrideSorting()) {
        // The rectangle and matrix are copied, because the references may point into the caller's
        // frame, which is gone when the batch starts.
        m_Pending.push_back({&object, roles.canvas, parentRect, parentWorld, state});
        return;
    }
    if (roles.canvas != nullptr && depth > 0) {
        roles.canvas->m_Root = false;
        roles.canvas->m_ScaleFactor = state.scale;
    }
    // Set again for every object, since one context serves roots of different scales.
    m_Context->scale = state.scale;
    RectTransform* rect = object.GetRectTransform();
    Affine2D world = parentWorld;
    if (!placed) {
        if (rect != nullptr) {
            if (roles.fitter != nullptr) {
                Fit(object, *rect, roles, parentRect);
            }
            Place(object, *rect, parentRect);
        }
        // Read after Place, which may have just moved it. An object without a rectangle is not
        // placed, yet its transform still carries its children.
        const Transform& transform = object.GetTransform();
        world = parentWorld * Affine2D::FromTrs(transform.LocalPosition(), transform.LocalRotation(),
                                                transform.LocalScale());
    }
    if (roles.group != nullptr) {
        const CanvasGroup& group = *roles.group;
        // A parent alpha of 0.5 and an own alpha of 0.5 give 0.25, or 0.5 when parents are
        // ignored. This comes before the graphic, so a group also acts on the graphic of its own
        // object.
        state.alpha = group.IgnoreParentGroups() ? group.Alpha() : state.alpha * group.Alpha();
        state.blocks = (group.IgnoreParentGroups() || state.blocks) && group.BlocksRaycasts();
    }
    if (rect != nullptr) {
        if (roles.graphic != nullptr) {
            roles.graphic->Prepare(*m_Context);
            UiGraphicEntry entry;
            entry.graphic = roles.graphic;
            entry.effect = roles.effect;
            entry.object = &object;
            entry.rect = rect;
            entry.world = world;
            entry.alpha = state.alpha;
            // Still the inherited clip: a mask on this same object is taken up further down, so it
            // cuts the children and not its own graphic.
            entry.clip = state.clip;
            entry.blocks = state.blocks;
            if (roles.effect == nullptr) {
                const RectTransform::Rect r = roles.graphic->DrawnBounds(rect->GetRect());
                // All four corners are turned, since any of them may be the outermost after a
                // rotation. The upright box around them can be larger than the graphic, which at
                // worst lets Draw keep one that shows nothing.
                const Vector2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x, r.y + r.height}),
                                            world.Apply({r.x + r.width, r.y + r.height}),
                                            world.Apply({r.x + r.width, r.y})};
                float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
                for (const Vector2& c : corners) {
                    minX = std::min(minX, c.x);
                    maxX = std::max(maxX, c.x);
                    minY = std::min(minY, c.y);
                    maxY = std::max(maxY, c.y);
                }
                const auto height = static_cast<float>(m_ScreenHeight);
                entry.bounded = true;
                entry.left = minX;
                entry.right = maxX;
                // The highest point with y up becomes the top with y down: on a screen 600 high,
                // maxY 500 gives top 100.
                entry.top = height - maxY;
                entry.bottom = height - minY;
            }
            m_Entries.push_back(entry);
        }
        if (roles.mask) {
            const RectTransform::Rect& r = rect->GetRect();
            const Vector2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x, r.y + r.height}),
                                        world.Apply({r.x + r.width, r.y + r.height}),
                                        world.Apply({r.x + r.width, r.y})};
            UiClip clip{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
            for (const Vector2& c : corners) {
                clip.minX = std::min(clip.minX, c.x);
                clip.minY = std::min(clip.minY, c.y);
                clip.maxX = std::max(clip.maxX, c.x);
                clip.maxY = std::max(clip.maxY, c.y);
            }
            if (state.clip >= 0) {
                const UiClip& outer = m_Clips[static_cast<std::size_t>(state.clip)];
                // Nested masks only narrow. Two that lie apart leave a maximum at or below its
                // minimum: Draw sees that as Empty, and Contains is false for every point. The
                // outer clip is a reference into m_Clips, so it must be read before the push
                // below.
                clip.minX = std::max(clip.minX, outer.minX);
                clip.minY = std::max(clip.minY, outer.minY);
                clip.maxX = std::min(clip.maxX, outer.maxX);
                clip.maxY = std::min(clip.maxY, outer.maxY);
            }
            state.clip = static_cast<int>(m_Clips.size());
            m_Clips.push_back(clip);
        }
        if (roles.layout != nullptr) {
            // Needs this object's settled rectangle, and must come before the children are
            // visited, so that what it sets on them is there when Place reaches them.
            roles.layout->Arrange(*this, object, rect->GetRect());
        }
    }
    // At the bound the object itself is still placed and listed; only its children are left out.
    // The count starts again at 0 with each batch.
    if (depth >= kMaxDepth) {
        return;
    }
    const RectTransform::Rect ownRect = rect != nullptr ? rect->GetRect() : RectTransform::Rect{};
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Prefetch(object.GetChild(i), 3);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            Visit(*child, ownRect, world, state, false, depth + 1);
        }
    }
}

// Gives the children in their order, and empties out first so that a caller can reuse one vector.
// Scan is used instead of RolesAt because a call from within the walk must not take a place in it.
void UiLayout::LayoutChildren(const GameObject& parent, std::vector<GameObject*>& out) {
    out.clear();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.GetChild(i);
        if (!child->ActiveSelf() || child->IsDestroyed() || child->GetRectTransform() == nullptr) {
            continue;
        }
        const Roles roles = Scan(*child);
        if (roles.element != nullptr && roles.element->IgnoreLayout()) {
            continue;
        }
        out.push_back(child);
    }
}

// The same sum as in Place, but nothing is written: anchors 0 to 0.5 in a parent 400 wide with
// size delta 30 give 230.
Vector2 UiLayout::CurrentSize(GameObject& child, Vector2 parentSize) {
    const RectTransform* rect = child.GetRectTransform();
    if (rect == nullptr) {
        return {};
    }
    return Vector2::Scale(rect->AnchorMax() - rect->AnchorMin(), parentSize) + rect->SizeDelta();
}

// Each axis is settled alone by the first source with an answer: layout element, layout group,
// graphic, current size. Negative means no answer yet. An element saying (120, -1) and a group
// saying (90, 40) give (120, 40).
Vector2 UiLayout::PreferredSize(GameObject& child, Vector2 parentSize) {
    const Roles roles = Scan(child);
    const Vector2 current = CurrentSize(child, parentSize);
    float width = -1.0f;
    float height = -1.0f;
    if (roles.element != nullptr) {
        width = roles.element->PreferredWidth();
        height = roles.element->PreferredHeight();
    }
    if ((width < 0.0f || height < 0.0f) && roles.layout != nullptr) {
        const Vector2 wanted = roles.layout->Preferred(*this, child, current);
        width = width < 0.0f ? wanted.x : width;
        height = height < 0.0f ? wanted.y : height;
    }
    // The context exists only while Run is under way; at other times the graphic is not asked and
    // the current size stands in.
    if ((width < 0.0f || height < 0.0f) && roles.graphic != nullptr && m_Context != nullptr) {
        Vector2 wanted;
        if (roles.graphic->PreferredSize(*m_Context, current.x, wanted)) {
            width = width < 0.0f ? wanted.x : width;
            height = height < 0.0f ? wanted.y : height;
        }
    }
    return {width < 0.0f ? current.x : width, height < 0.0f ? current.y : height};
}

// The tests run from cheap to costly: alpha, clip and bounds need only the entry and its clip, and
// the colour is the first to touch the graphic itself.
void UiLayout::Draw(DrawList& list) const {
    constexpr std::uint32_t kAhead = 4;
    list.Reset(m_ScreenWidth, m_ScreenHeight);
    DrawContext context(list, static_cast<float>(m_ScreenHeight));
    const Seen whole{0.0f, 0.0f, static_cast<float>(m_ScreenWidth), static_cast<float>(m_ScreenHeight)};
    for (int index : m_Order) {
        const Batch& batch = m_Batches[static_cast<std::size_t>(index)];
        for (std::uint32_t i = batch.begin; i < batch.end; ++i) {
            const UiGraphicEntry& entry = m_Entries[i];
            if (i + kAhead < batch.end) {
                // Only for what may show: most of a long list lies off the screen.
                const UiGraphicEntry& next = m_Entries[i + kAhead];
                if (!next.bounded || whole.Meets(next)) {
                    Prefetch(next.graphic, 4);
                    Prefetch(next.rect, 4);
                }
            }
            if (entry.alpha <= 0.0f) {
                continue;
            }
            SDL_Rect cut{};
            Seen seen = whole;
            if (entry.clip >= 0) {
                const UiClip& clip = m_Clips[static_cast<std::size_t>(entry.clip)];
                if (clip.Empty()) {
                    continue;
                }
                cut = ToScreen(clip, m_ScreenHeight);
                // Narrowed to the clip as well, so that a row scrolled out of its mask is left out
                // even though it lies on the screen.
                seen = seen.Within(cut);
            }
            if (entry.bounded && !seen.Meets(entry)) {
                continue;
            }
            // Asked for now and not stored, so a colour changed since the last Run counts at once.
            // The alpha from canvas groups comes from the entry and needs a new Run.
            if (entry.graphic->DrawColor().a <= 0.0f) {
                continue;
            }
            // Set or lifted for each entry drawn, so that none is cut by the clip of the one
            // before.
            if (entry.clip >= 0) {
                list.SetClip(cut);
            } else {
                list.NoClip();
            }
            context.Begin(entry.world, entry.alpha);
            // Marks where this graphic's vertices begin, so that the effect gets those alone and
            // not the ones drawn earlier.
            const std::size_t first = list.Vertices().size();
            entry.graphic->Populate(context, entry.rect->GetRect());
            if (entry.effect != nullptr) {
                entry.effect->ModifyMesh(list.VerticesFrom(first));
            }
        }
    }
}

// Searches against the drawing order and returns the first hit, which is the graphic drawn last.
// Alpha is not looked at, so a graphic faded out by its group can still be hit.
GameObject* UiLayout::Raycast(Vector2 screenPoint) const {
    for (auto order = m_Order.rbegin(); order != m_Order.rend(); ++order) {
        const Batch& batch = m_Batches[static_cast<std::size_t>(*order)];
        // The counter stays one above the entry, because an unsigned index cannot go below 0 to
        // end the loop: begin 0 and end 3 look at 2, 1, 0.
        for (std::uint32_t i = batch.end; i > batch.begin; --i) {
            const UiGraphicEntry& entry = m_Entries[i - 1];
            if (!entry.blocks || !entry.graphic->RaycastTarget()) {
                continue;
            }
            if (entry.clip >= 0 && !m_Clips[static_cast<std::size_t>(entry.clip)].Contains(screenPoint)) {
                continue;
            }
            Vector2 local;
            // The point is taken back into the graphic's own space, so a turned or scaled graphic
            // is tested against its real rectangle and not the upright box kept for drawing.
            if (!entry.world.Unapply(screenPoint, local)) {
                continue;
            }
            const RectTransform::Rect& r = entry.rect->GetRect();
            // The left and lower edges are inside, the right and upper ones are not, so a point on
            // an edge shared by two neighbours belongs to one of them.
            if (local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height) {
                return entry.object;
            }
        }
    }
    return nullptr;
}

} // namespace brumbix::host
