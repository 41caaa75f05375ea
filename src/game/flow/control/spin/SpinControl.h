#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace brumbix {

class GameEventArgs;

// The spin wheel and the game's midnight clock. A spin is paid with diamonds, a rewarded video or one of
// the player's spins; the prize drawn is kept (and saved) as pending until the wheel has shown it and asks
// for it. RefreshOnZero is fired at every local midnight while the control is entered.
class SpinControl final : public ControlBase {
public:
    static constexpr int kWayDiamond = 2;
    static constexpr int kWayAdvert = 3;
    static constexpr int kWayCount = 103;
    static constexpr std::int32_t kCellCount = 16;
    static constexpr std::int32_t kStarId = 5;
    static constexpr std::int32_t kStarCount = 3;
    static constexpr std::int32_t kDefinePrice = 11;
    // The advert request's data id.
    static constexpr int kAdvertDataId = -2;

    // r in [0, total): the draw of a spin. Unset, the game's random source.
    using Roll = std::function<std::int64_t(std::int64_t total)>;
    void SetRoll(Roll roll) { m_Roll = std::move(roll); }

    void OnSpin(ObjectRef sender, const GameEventArgs& e);
    void OnReward(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);
    void OnCheckStar(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshOnZero(ObjectRef sender, const GameEventArgs& e);

    // Draws a prize, keeps it pending and tells the wheel.
    void Spin();

    int MidnightTimerId() const { return m_TimerId; }
    // The wait of the midnight timer last started, in ms.
    std::uint32_t MidnightDelay() const { return m_MidnightDelay; }
    bool ShouldStar() const { return bShouldStar; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // Pays the pending prize; fromWindow also shows it and plays the sound.
    void GrantPending(bool fromWindow);
    // The next midnight's timer; a timer that comes early (the frame clock ran ahead of the wall clock)
    // waits again for what is left.
    void ArmMidnight();
    void RemoveMidnight();

    static constexpr int kNoTimer = std::numeric_limits<int>::min();

    int m_TimerId = kNoTimer;
    std::uint32_t m_MidnightDelay = 0;
    bool bShouldStar = false;
    Roll m_Roll;
};

} // namespace brumbix
