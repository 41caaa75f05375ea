#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "game/state/item/EItemSource.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

class GameEventArgs;
class Tab_Shop;

// Sells the rows of the Shop table: by a rewarded video (through the advert control), by diamonds (after
// a confirm, when the row asks for one, and checked again when charged) or by real money (through the
// payment control). The goods are granted doubled while the row has daily doubles left. It also restores
// the store's purchases and refills the daily doubles and limits at midnight.
class ShopControl final : public ControlBase {
public:
    static constexpr std::string_view kShopAdvertScenario = "f5e7a3c2b1d04e";
    static constexpr std::int32_t kTwoItemsText = 403100;
    static constexpr std::int32_t kRestoredText = 402008;

    void OnBuy(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdClose(ObjectRef sender, const GameEventArgs& e);
    void OnRechargeSuccess(ObjectRef sender, const GameEventArgs& e);
    void OnRestore(ObjectRef sender, const GameEventArgs& e);
    void OnZeroRefresh(ObjectRef sender, const GameEventArgs& e);

    // Records the purchase and grants its goods; false when nothing was granted.
    bool WarnGetItems(const Tab_Shop& row, std::uint64_t purchaseId, EItemSource source);

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void DealCost(const Tab_Shop& row);
    void DealCostWithDiamond(const Tab_Shop& row);
    // Charges and grants, checking the balance and the limit again first.
    void PayWithDiamond(std::int32_t shopId);

    // A video of this control has been earned; its close is awaited.
    bool m_IsFinish = false;
};

} // namespace brumbix
