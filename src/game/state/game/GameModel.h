#pragma once

#include "framework/core/model/ModelBase.h"
#include "game/state/enums/EGrowLevel.h"

#include <cstdint>
#include <string>

namespace brumbix {

class IStateServices;
class RoleData;

// The state of the running game that is derived, not saved: the role on screen, the coins earned per
// second and per tap, and the levels one upgrade press buys. The controls recompute these values and
// every screen reads them here. It also carries the services game flow lends to the game state.
class GameModel final : public ModelBase {
public:
    EModuleType ModuleType() const override { return EModuleType::Game; }

    // The role shown and played, looked up by id in the role model each time, so a cleared role is
    // never reached through a stale pointer; null before a role is set.
    RoleData* CurrentRole() const;
    std::int32_t CurrentRoleId() const { return m_CurrentRoleId; }
    std::uint64_t CoinProduceSpeed() const { return m_CoinProduceSpeed; }
    EGrowLevel GrowLevel() const { return m_GrowLevel; }
    std::uint64_t ClickCoinProduce() const { return m_ClickCoinProduce; }

    // Sets the role and takes the grow level from the account.
    void SetCurrentRole(const RoleData* roleData);
    // Makes the role the live current role and stores its id in the account; nothing without a role or
    // while the account record is missing. No event.
    void RefreshCurrentRole(const RoleData* roleData);
    // The current role is at full level; false without one.
    bool IsCurrentRoleFinish() const;
    // Sets the coins per second and queues RefreshCoinProduceSpeed, even when the value is unchanged.
    void RefreshCoinProduceSpeed(std::uint64_t value);
    // Sets the coins per second without an event.
    void SetCoinProduceSpeed(std::int32_t value);
    std::string GetCoinProduceSpeedStr() const;
    // Sets the grow level and stores it in the account.
    void RefreshRoleGrowLevel(EGrowLevel growLevel);
    void RefreshClickCoinProduce(std::uint64_t produce) { m_ClickCoinProduce = produce; }

    void SetServices(IStateServices* services) { m_Services = services; }
    IStateServices* Services() const { return m_Services; }

private:
    std::int32_t m_CurrentRoleId = 0;
    std::uint64_t m_CoinProduceSpeed = 0;
    EGrowLevel m_GrowLevel = EGrowLevel::None;
    std::uint64_t m_ClickCoinProduce = 0;
    IStateServices* m_Services = nullptr;
};

} // namespace brumbix
