#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

class GameEventArgs;

// Sells blocks of double-speed time for a rewarded video or for diamonds, up to a ceiling of stored
// seconds. The double-speed window enters it while it is shown. The tutorial's free block is the
// tutorial's to give: it is free while the guide points at the window, whatever price the window sends.
class DoubleSpeedControl final : public ControlBase {
public:
    static constexpr std::string_view kWindowName = "UIDoubleWindow";
    static constexpr std::int32_t kDefineCost = 13;
    static constexpr std::int32_t kDefineBlock = 14;
    static constexpr std::int32_t kDefineCeiling = 54;

    void OnClickVideoBtn(ObjectRef sender, const GameEventArgs& e);
    void OnClickDiamondBtn(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdvertFinish(ObjectRef sender, const GameEventArgs& e);

    std::uint64_t costDiamond = 0;
    std::int32_t doubleSpeedTime = 0;
    std::int32_t maxSpeedTime = 0;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

private:
    // Room for one more block; else the refusal is fired.
    bool HasRoom() const;
    void AddBlock();
};

} // namespace brumbix
