#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>

namespace brumbix {

class GameEventArgs;

// Takes the two timed offers of the main screen: the energy box (coins worth some seconds of production)
// and triple speed. Accepting an open offer plays a rewarded video; the reward follows the video.
class EnergyControl final : public ControlBase {
public:
    static constexpr int kEnergyBox = 1;
    static constexpr int kTripleSpeed = 2;
    static constexpr std::int32_t kDefineTripleSeconds = 50;
    static constexpr std::int32_t kDefineEnergySeconds = 53;

    void OnGetEnergy(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
