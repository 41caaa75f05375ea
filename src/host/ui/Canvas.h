#pragma once

#include "host/scene/Component.h"
#include "host/scene/Vector2.h"
#include "host/ui/UiElement.h"

namespace brumbix::host {

// A surface widgets are drawn on. A canvas with no canvas above it is a root: it covers the screen,
// scaled so that its reference size (1080 x 1920 by default) fits the screen by width, by height, or in
// between (`match` 0 to 1, the logarithmic mean of the two scales). A canvas inside another draws with
// it, unless it overrides sorting: then it and its subtree draw among the roots by sorting order
// (ties in the order the canvases were met).
//
// Template settings: "sortingOrder" (0), "overrideSorting" (false), "referenceResolution" ([1080, 1920]),
// "match" (0: fit the width).
class Canvas final : public CopyableComponent<Canvas, UiElement> {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    std::uint8_t UiRoles() const override { return kUiRoleCanvas; }
    void ReadSettings(ComponentSettings& settings) override;

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    Vector2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 size) { m_Reference = size; }
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit, as of the last layout.
    float ScaleFactor() const { return m_ScaleFactor; }
    // True when the last layout found no canvas above this one.
    bool IsRootCanvas() const { return m_Root; }

    // The scale a root canvas of that reference size gets on a screen of that size.
    static float ScaleFor(int screenWidth, int screenHeight, Vector2 reference, float match);

private:
    friend class UiLayout;

    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    Vector2 m_Reference = kReferenceResolution;
    float m_Match = 0.0f;
    float m_ScaleFactor = 1.0f;
    bool m_Root = false;
};

} // namespace brumbix::host
