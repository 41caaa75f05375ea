#pragma once

#include "host/render/TextLayout.h"
#include "host/scene/RectTransform.h"
#include "host/ui/UiElement.h"

#include <vector>

namespace brumbix::host {

class GameObject;

// What a layout group asks of the layout pass about its children.
class ChildSizer {
public:
    virtual ~ChildSizer() = default;
    // The children that take part: active, with a rectangle, and not set to ignore layout.
    virtual void LayoutChildren(const GameObject& parent, std::vector<GameObject*>& out) = 0;
    // The size a child would like (its layout element, its own layout group, its text), else its size
    // now; parentSize is the group's own size.
    virtual Vector2 PreferredSize(GameObject& child, Vector2 parentSize) = 0;
    virtual Vector2 CurrentSize(GameObject& child, Vector2 parentSize) = 0;
};

// Space kept free inside a layout group's rectangle.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the components that place their children: a vertical or horizontal list, or a grid. Inactive
// children (and those whose layout element says to ignore layout) take no room. A group drives its
// children: each child is anchored at the group's top-left corner with its place and size set, and
// anything else that moved the child is overruled.
//
// Template settings of every group: "padding" ([left, right, top, bottom]), "childAlignment" (a
// TextAnchor name: "upperLeft" ... "lowerRight"; "upperLeft").
class LayoutGroup : public UiElement {
public:
    std::uint8_t UiRoles() const override { return kUiRoleLayoutGroup; }

    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& padding) { m_Padding = padding; }
    TextAnchor ChildAlignment() const { return m_Alignment; }
    void SetChildAlignment(TextAnchor alignment) { m_Alignment = alignment; }

    // The size the group would like for its children.
    virtual Vector2 Preferred(ChildSizer& sizer, const GameObject& self, Vector2 ownSize) = 0;
    // Places and sizes the children in the group's rectangle.
    virtual void Arrange(ChildSizer& sizer, const GameObject& self, const RectTransform::Rect& rect) = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    void ReadGroupSettings(ComponentSettings& settings);
    // 0, 0.5 or 1 across (left to right) and down (top to bottom).
    float AlignX() const { return static_cast<float>(static_cast<int>(m_Alignment) % 3) * 0.5f; }
    float AlignY() const { return static_cast<float>(static_cast<int>(m_Alignment) / 3) * 0.5f; }
    // Puts a child at (x, y) from the group's top-left corner, downwards, with that size.
    static void Place(GameObject& child, float x, float y, float width, float height);

    std::vector<GameObject*> m_Children; // reused from call to call

private:
    Padding m_Padding;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
};

// A list along one axis: children one after another with spacing between them, each as wide (or tall)
// as it is unless the group controls that size (then its preferred size), and stretched to fill the
// space left when the group forces expansion.
//
// Template settings: those of LayoutGroup, "spacing" (0), "childControlWidth", "childControlHeight",
// "childForceExpandWidth", "childForceExpandHeight" (all false).
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    bool ChildControlWidth() const { return m_Control[0]; }
    bool ChildControlHeight() const { return m_Control[1]; }
    void SetChildControl(bool width, bool height) {
        m_Control[0] = width;
        m_Control[1] = height;
    }
    bool ChildForceExpandWidth() const { return m_Expand[0]; }
    bool ChildForceExpandHeight() const { return m_Expand[1]; }
    void SetChildForceExpand(bool width, bool height) {
        m_Expand[0] = width;
        m_Expand[1] = height;
    }

    Vector2 Preferred(ChildSizer& sizer, const GameObject& self, Vector2 ownSize) override;
    void Arrange(ChildSizer& sizer, const GameObject& self, const RectTransform::Rect& rect) override;

protected:
    // 0: children left to right; 1: top to bottom.
    explicit LinearLayoutGroup(int axis) : m_Axis(axis) {}
    LinearLayoutGroup(const LinearLayoutGroup&) = default;

    void ReadLinearSettings(ComponentSettings& settings);

private:
    Vector2 ChildSize(ChildSizer& sizer, GameObject& child, Vector2 ownSize, Vector2 inner);

    int m_Axis;
    float m_Spacing = 0.0f;
    bool m_Control[2] = {false, false};
    bool m_Expand[2] = {false, false};
    std::vector<Vector2> m_Sizes; // reused from call to call
};

} // namespace brumbix::host
