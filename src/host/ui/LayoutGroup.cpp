/*
 * Reads layout group settings and lays children out in a row or column. Both measuring and
 * arranging ask the ChildSizer for the children taking part, then for their sizes; arranging needs
 * the total length before it can place the first child, so it sizes them all in one pass and
 * places them in a second. The child list is a member refilled by both, so nothing may measure or
 * arrange the same group again while one of its loops runs.
 */
#include "host/ui/LayoutGroup.h"

#include "host/scene/GameObject.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix::host {

void LayoutGroup::ReadGroupSettings(ComponentSettings& settings) {
    if (settings.Has("padding")) {
        const nlohmann::json& padding = settings.Json()["padding"];
        // Anything but four numbers is reported and leaves the padding as it was, so a bad list is
        // never half applied.
        if (!padding.is_array() || padding.size() != 4 || !padding[0].is_number() ||
            !padding[1].is_number() || !padding[2].is_number() || !padding[3].is_number()) {
            settings.Fail("\"padding\" must be [left, right, top, bottom]");
        } else {
            m_Padding = {padding[0].get<float>(), padding[1].get<float>(), padding[2].get<float>(),
                         padding[3].get<float>()};
        }
    }
    m_Alignment = ReadChoice(settings, "childAlignment", TextAnchor::UpperLeft,
                             {{"upperLeft", TextAnchor::UpperLeft},
                              {"upperCenter", TextAnchor::UpperCenter},
                              {"upperRight", TextAnchor::UpperRight},
                              {"middleLeft", TextAnchor::MiddleLeft},
                              {"middleCenter", TextAnchor::MiddleCenter},
                              {"middleRight", TextAnchor::MiddleRight},
                              {"lowerLeft", TextAnchor::LowerLeft},
                              {"lowerCenter", TextAnchor::LowerCenter},
                              {"lowerRight", TextAnchor::LowerRight}});
}

// With both anchors on the parent's top-left corner, the size delta is the child's full size and
// the anchored position is where its pivot lies. The pivot counts up from the bottom while y here
// counts down, hence 1 - pivot.y and the minus sign: a 100 by 40 child at (10, 20) with a centred
// pivot gets (60, -40).
void LayoutGroup::Place(GameObject& child, float x, float y, float width, float height) {
    RectTransform* rect = child.GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const Vector2 pivot = rect->Pivot();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x + pivot.x * width, -(y + (1.0f - pivot.y) * height)});
    // The group's place holds: whatever moved the child before is not carried over.
    const Vector3 local = child.GetTransform().LocalPosition();
    // Read back only after the anchors, size and position are set, so that the position recorded
    // is the new one.
    rect->SetLaidOutPosition({local.x, local.y});
}

void LinearLayoutGroup::ReadLinearSettings(ComponentSettings& settings) {
    ReadGroupSettings(settings);
    m_Spacing = settings.Float("spacing", 0.0f);
    m_Control[0] = settings.Bool("childControlWidth", false);
    m_Control[1] = settings.Bool("childControlHeight", false);
    m_Expand[0] = settings.Bool("childForceExpandWidth", false);
    m_Expand[1] = settings.Bool("childForceExpandHeight", false);
}

Vector2 LinearLayoutGroup::ChildSize(ChildSizer& sizer, GameObject& child, Vector2 ownSize, Vector2 inner) {
    const Vector2 current = sizer.CurrentSize(child, ownSize);
    const bool anyControl = m_Control[0] || m_Control[1];
    const Vector2 preferred = anyControl ? sizer.PreferredSize(child, ownSize) : current;
    Vector2 size{m_Control[0] ? preferred.x : current.x, m_Control[1] ? preferred.y : current.y};
    // Across the list, a controlled child fills the space when forced to expand.
    const int cross = 1 - m_Axis;
    // Expansion along the list is left to Arrange, which alone knows how much space all the
    // children leave over.
    if (m_Control[cross] && m_Expand[cross]) {
        (cross == 0 ? size.x : size.y) = cross == 0 ? inner.x : inner.y;
    }
    return size;
}

// Lengths add up along the axis and the largest counts across it. In a row, widths 30 and 50 with
// spacing 5 and side paddings of 10 give 105. Forced expansion adds nothing here.
Vector2 LinearLayoutGroup::Preferred(ChildSizer& sizer, const GameObject& self, Vector2 ownSize) {
    sizer.LayoutChildren(self, m_Children);
    const Padding& padding = GetPadding();
    float along = 0.0f;
    float across = 0.0f;
    for (GameObject* child : m_Children) {
        const Vector2 current = sizer.CurrentSize(*child, ownSize);
        const Vector2 preferred =
            m_Control[0] || m_Control[1] ? sizer.PreferredSize(*child, ownSize) : current;
        const Vector2 used{m_Control[0] ? preferred.x : current.x, m_Control[1] ? preferred.y : current.y};
        along += m_Axis == 0 ? used.x : used.y;
        across = std::max(across, m_Axis == 0 ? used.y : used.x);
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge number.
    if (m_Children.size() > 1) {
        along += m_Spacing * static_cast<float>(m_Children.size() - 1);
    }
    if (m_Axis == 0) {
        return {along + padding.left + padding.right, across + padding.top + padding.bottom};
    }
    return {across + padding.left + padding.right, along + padding.top + padding.bottom};
}

void LinearLayoutGroup::Arrange(ChildSizer& sizer, const GameObject& self, const RectTransform::Rect& rect) {
    sizer.LayoutChildren(self, m_Children);
    if (m_Children.empty()) {
        return;
    }
    const Padding& padding = GetPadding();
    const Vector2 ownSize{rect.width, rect.height};
    const Vector2 inner{rect.width - padding.left - padding.right,
                        rect.height - padding.top - padding.bottom};
    m_Sizes.clear();
    float total = 0.0f;
    for (GameObject* child : m_Children) {
        m_Sizes.push_back(ChildSize(sizer, *child, ownSize, inner));
        total += m_Axis == 0 ? m_Sizes.back().x : m_Sizes.back().y;
    }
    const auto count = static_cast<float>(m_Children.size());
    total += m_Spacing * (count - 1.0f);
    const float innerAlong = m_Axis == 0 ? inner.x : inner.y;
    // Negative when the children are too long for the group; they are then not shrunk but overflow
    // at the side the alignment leaves open, or at both when centred.
    const float extra = innerAlong - total;
    const float alignAlong = m_Axis == 0 ? AlignX() : AlignY();
    const float alignAcross = m_Axis == 0 ? AlignY() : AlignX();
    // For children 100 and 50 wide, spacing 10 and 200 of inner width, the total is 160 and 40 is
    // left. Expanding gives slots of 120 and 70, which fill the row; otherwise a centred row
    // starts 20 past the left padding.
    const bool expand = m_Expand[m_Axis] && extra > 0.0f;
    const float grow = expand ? extra / count : 0.0f;
    float cursor = (m_Axis == 0 ? padding.left : padding.top) + (expand ? 0.0f : extra * alignAlong);
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        Vector2 size = m_Sizes[i];
        // A reference into the local size, so that stretching it below also changes what Place
        // receives.
        float& along = m_Axis == 0 ? size.x : size.y;
        const float slot = along + grow;
        float offset = 0.0f;
        if (m_Control[m_Axis]) {
            along = slot;
        } else {
            // An uncontrolled child keeps its size and is aligned within its slot: 50 in a slot of
            // 70, centred, moves by 10.
            offset = (slot - along) * alignAlong;
        }
        const float acrossSize = m_Axis == 0 ? size.y : size.x;
        const float innerAcross = m_Axis == 0 ? inner.y : inner.x;
        const float acrossPos =
            (m_Axis == 0 ? padding.top : padding.left) + (innerAcross - acrossSize) * alignAcross;
        if (m_Axis == 0) {
            Place(*m_Children[i], cursor + offset, acrossPos, size.x, size.y);
        } else {
            Place(*m_Children[i], acrossPos, cursor + offset, size.x, size.y);
        }
        cursor += slot + m_Spacing;
    }
}

} // namespace brumbix::host
