#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <climits>
#include <cstdint>

namespace brumbix {

class GameEventArgs;

// The idle loop: pays the coins per second into the account once a second (doubled, tripled or both by
// the running boosts), and keeps the live state's coins per second and coins per tap up to date. Coins per
// second is recomputed only when a part or a skill bonus changes, never on the tick.
class CoinProduceControl final : public ControlBase {
public:
    static constexpr int kNoTimer = INT_MIN;

    void CalculateCoinProduceSpeed();
    void CalculateClickCoinProduce();
    // The one-second tick.
    void RefreshCoinProduce();
    void UpdateCoinProduceSpeed(ObjectRef sender, const GameEventArgs& e);
    void UpdateClickCoinProduce(ObjectRef sender, const GameEventArgs& e);

    // The factor a tick pays: 2 for double speed, 3 for triple, 5 for both, 1 for none.
    static std::uint64_t TickFactor(bool doubleSpeed, bool threeSpeed);

    std::int32_t CoinBaseProduce = 0;
    int TimerId = kNoTimer;

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
