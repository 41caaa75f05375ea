#pragma once

#include "framework/services/ui/layout/RectEdge.h"
#include "host/scene/Component.h"

#include <optional>

namespace brumbix {

// Insets its rectangle from one edge on a screen with a notch, when created: with edge Right its right
// offset becomes -size, with edge Top its top offset; other edges change nothing. Settings: "edge"
// (0 Left, 1 Right, 2 Top, 3 Bottom), "size".
class ParentEdgeExtend final : public host::CopyableComponent<ParentEdgeExtend> {
public:
    ParentEdgeExtend() = default;
    void ReadSettings(host::ComponentSettings& settings) override;

    // Asked of the platform once, by the first component of this class; no notch until it answers.
    static bool IsNotchScreen();
    // The platform's answer, kept for every later component.
    static void SetIsNotchScreen(std::optional<bool> isNotch) { s_IsNotchScreen = isNotch; }

    RectEdge edge = RectEdge::Left;
    float size = 0.0f;

protected:
    void OnCreate() override;

private:
    static std::optional<bool> s_IsNotchScreen;
};

} // namespace brumbix
