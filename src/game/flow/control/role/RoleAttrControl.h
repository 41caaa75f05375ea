#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>
#include <set>

namespace brumbix {

class GameEventArgs;
class RoleData;

// The vehicle rules: part levels add to the role's level, a role that reaches its full level announces
// its completion reward, and the next role is bought with coins or diamonds. The roles model enters it.
class RoleAttrControl final : public ControlBase {
public:
    static constexpr std::int32_t kTextRoleFull = 10067;
    static constexpr std::int32_t kCoinItem = 1;
    static constexpr std::int32_t kDiamondItem = 2;

    void AddLevel(ObjectRef sender, const GameEventArgs& e);
    void BuyRoleByCoin(ObjectRef sender, const GameEventArgs& e);
    void BuyRoleByDiamond(ObjectRef sender, const GameEventArgs& e);
    void RoleAdvancedEvent(ObjectRef sender, const GameEventArgs& e);

    // Shows the completion toast and the reward window for a role that is full and not yet advanced.
    void UpdateRoleQuality(const RoleData& role);
    // A role whose completion was announced and whose reward is not paid yet: the reward control takes
    // it, so that it is paid once.
    bool IsRewardOwed(std::int32_t roleId) const { return m_RewardOwed.count(roleId) != 0; }
    bool TakeReward(std::int32_t roleId) { return m_RewardOwed.erase(roleId) != 0; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // The purchase both currencies share; true when the role was bought.
    bool Buy(std::int32_t roleId, std::int32_t itemId);

    std::set<std::int32_t> m_RewardOwed;
};

} // namespace brumbix
