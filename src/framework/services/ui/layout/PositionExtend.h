#pragma once

#include "host/scene/Component.h"
#include "host/scene/Vector2.h"

#include <optional>

namespace brumbix {

// Moves its rectangle to anchoredPosition on a screen with a notch, when created. Settings:
// "anchoredPosition" ([x, y]).
class PositionExtend final : public host::CopyableComponent<PositionExtend> {
public:
    PositionExtend() = default;
    void ReadSettings(host::ComponentSettings& settings) override;

    // Asked of the platform once, by the first component of this class; no notch until it answers.
    static bool IsNotchScreen();
    static void SetIsNotchScreen(std::optional<bool> isNotch) { s_IsNotchScreen = isNotch; }

    host::Vector2 anchoredPosition;

protected:
    void OnCreate() override;

private:
    static std::optional<bool> s_IsNotchScreen;
};

} // namespace brumbix
