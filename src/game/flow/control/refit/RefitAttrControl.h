#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

class GameEventArgs;
class RefitData;

// One purchase of a refit in the money its Remould row names: coins, diamonds, a rewarded video or real
// money. Each purchase adds one to the refit's bought count; an owned refit is never sold again. The
// price is charged exactly as it was compared. Lives as long as the refits model, which enters and exits
// it.
class RefitAttrControl final : public ControlBase {
public:
    // The rewarded-video placement of refits.
    static constexpr std::string_view kRefitVideoScenario = "7d0b5e92c4a1f3";

    void OnBuyRefitPart(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdvertFinish(ObjectRef sender, const GameEventArgs& e);

    // Whole diamonds a price of `price` costs: rounded up, so a fractional price is never undercharged.
    static std::uint64_t DiamondPrice(float price);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void BuyRefitByCoin(RefitData& refit, double price);
    void BuyRefitByDiamond(RefitData& refit, float price);
    void BuyRefitByVideo(RefitData& refit);
    // Through the payment control: the refit is counted only once its payment is paid.
    void BuyRefitByRMB(const RefitData& refit, std::int32_t shopId);
    // Counts one purchase and lets production follow an ownership it completes.
    void AddBuyCount(RefitData& refit);
};

} // namespace brumbix
