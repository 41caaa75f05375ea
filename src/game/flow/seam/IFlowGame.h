#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The analytics events the flow sends through the platform facade.
// The Query kinds carry a snapshot of the player's progress.
enum class FlowAnalytics {
    EnterLoadingUI,
    EnterMainUI,
    Login,
    Register,
    NewUser,
    QueryFinishRole,
    QueryUnFinishRole,
    QueryAllSkill
};

// The questions of the flow whose answers its tests stand in for: the login and analytics of the platform
// facade, the account, gift, guide, part and system models, and the offer controls not built yet.
// FlowGame answers them from the game itself.
class IFlowGame {
public:
    virtual ~IFlowGame() = default;

    virtual void SDKLogin(std::function<void(const std::string& reply)> callback) = 0;
    virtual void LogEvent(FlowAnalytics kind, std::string_view value) = 0;

    virtual int AccountCount() = 0;
    virtual bool HasLimitTimeGift() = 0;
    virtual bool IsGuideFinish() = 0;
    virtual bool HasGuideStep() = 0;
    // The sum of the maximum levels of the role's quality-one parts, and its quality-one systems.
    virtual int GetTotalLevel(int roleId) = 0;
    virtual std::vector<int> GetSystemIdsByRoleId(int roleId) = 0;

    // The offline-reward control: whether the one kept is still live, taking a new one and checking it,
    // and whether its reward is still on offer.
    virtual bool OffLineControlLive() = 0;
    virtual void OffLineTakeAndCheck() = 0;
    virtual bool OffLineGetReward() = 0;
    // The daily-login control: entering it once, and whether its reward is still on offer.
    virtual void EveryDayEnter() = 0;
    virtual bool EveryDayGetReward() = 0;
    // The snapshot strings of the start-of-day analytics: 0 the finished roles, 1 the unfinished roles
    // with their parts, 2 the unlocked skills.
    virtual std::string HumanLoggerSnapshot(int kind) = 0;
};

} // namespace brumbix
