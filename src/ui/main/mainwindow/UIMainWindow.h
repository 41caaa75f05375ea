#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Handle.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Text;
class TextTween;
class Toggle;
class TweenAnimation;
} // namespace host

class GameEventArgs;
class RoleData;
class UIMainPartBase;

// The screen the player plays on: balances, production, the vehicle's names and progress, a rotating
// notice, four tabs over the panels below them, arrows between the unlocked vehicles, tap to earn and one
// button per pop-up. It decides no rule: taps become events for the controls or open windows, and what
// it shows it reads from the models when an event says that something changed. While shown it holds its
// subscriptions and the notice timer, and the main-screen click control is entered.
class UIMainWindow final : public UIWindow, public IPointClick, public IPointSelect {
public:
    static constexpr std::string_view kClassName = "UIMainWindow";
    static constexpr int kNoTimer = INT_MIN;
    static constexpr std::uint32_t kNoticePeriodMs = 15000;
    static constexpr std::uint32_t kCoinEffectMs = 500;
    static constexpr std::uint32_t kRoadEffectMs = 3000;

    // True until the first opening in the process, which greets the player and clears it.
    static inline bool bTheFirstTimeOpen = true;

    // The widgets it binds from its bridge.
    static const WidgetTable<UIMainWindow>& Widgets();

    void OnClick(host::GameObject* clicked) override;
    void OnSelect(host::GameObject* toggled, bool selected) override;

    // Event handlers (what each redraws is said where it is defined).
    void RefreshCoin(ObjectRef sender, const GameEventArgs& e);
    void RefreshDiamond(ObjectRef sender, const GameEventArgs& e);
    void RefreshCoinProduceSpeed(ObjectRef sender, const GameEventArgs& e);
    void RefreshRole(ObjectRef sender, const GameEventArgs& e);
    void RefreshSkillSystem(ObjectRef sender, const GameEventArgs& e);
    void RefreshGrowLevel(ObjectRef sender, const GameEventArgs& e);
    void RefreshRoleQualityLevel(ObjectRef sender, const GameEventArgs& e);
    void RefreshRoleLevel(ObjectRef sender, const GameEventArgs& e);
    void ShowPrestige(ObjectRef sender, const GameEventArgs& e);
    void ShowSpinCount(ObjectRef sender, const GameEventArgs& e);
    void OnGuideFinish(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshDouble(ObjectRef sender, const GameEventArgs& e);
    void ShowDayTaskCompleteCount(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshLimitGift(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshCoinNotEnough(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshLimitGiftTime(ObjectRef sender, const GameEventArgs& e);
    void OnPlayCoinEffectEvent(ObjectRef sender, const GameEventArgs& e);
    void OnPlayDiamondEffectEvent(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshDoubleTime(ObjectRef sender, const GameEventArgs& e);
    void OnResetGame(ObjectRef sender, const GameEventArgs& e);
    void RoleUnlockOk(ObjectRef sender, const GameEventArgs& e);
    void OnUpdateEnergyTime(ObjectRef sender, const GameEventArgs& e);
    void OnUpdateThreeSpeedTime(ObjectRef sender, const GameEventArgs& e);
    void OnUpdateThreeValidTime(ObjectRef sender, const GameEventArgs& e);
    void OnGetEnergyOk(ObjectRef sender, const GameEventArgs& e);

    // The panels in tab order, the one shown (none at first) and its index.
    const std::array<UIMainPartBase*, 4>& Panels() const { return m_MainPartList; }
    UIMainPartBase* ShownPanel() const { return m_LastPart; }
    int ShownIndex() const { return m_LastIndex; }
    int SelectedRoleIndex() const { return m_currentSelectRoleIndex; }

protected:
    void OnInit() override;
    void InitWidget() override;
    void DestroyWidget() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnOpen(ObjectRef userData) override;

private:
    void Subscribe(bool on);

    // Structure, tabs and arrows.
    void CheckInsertAd(host::GameObject* clicked);
    void RefreshCarMenu(int index);
    void OnRefitToggle(bool selected);
    void RefreshSystemShow();
    void ChangeArrow(bool refresh);
    void RefreshRole();
    void OnClickStoreBtn();
    void OnClickDayTaskBtn();
    void OnClickEngineBtn();
    // The part list window on the current role's first system.
    void OnClickPartListBtn();

    // Status displays.
    void RefreshCoin();
    void RefreshDiamond();
    void RefreshCoinProduceSpeed();
    void RefreshGrowLevel();
    void RefreshRoleLevel();
    void UpdateSceneSpeed(const RoleData& role);
    void RefreshNoticeInfo();
    void ShowPrestige();
    void ShowSpinCount();
    void OnRefreshDouble();
    void ShowDayTaskCompleteCount();
    void OnRefreshLimitGift();
    void OnRefreshLimitGiftTime();
    void OnRefreshDoubleTime();
    void OnUpdateEnergyTime();
    void OnUpdateThreeSpeedTime();
    void OnUpdateThreeValidTime();
    void RefreshSkillRedDot();
    void OnGuideFinish();

    // Tap feedback, fly-in rewards and the greeting.
    void OnClickProduceBtn();
    // Shows the effect object for 500 ms from now, restarting it when it shows already.
    void FlashEffect(host::GameObject* effect, int& timerId);
    void UpdateEffect();
    void CloseEffect();
    // Flies the payload's count to the balance, which shows that much less until the icons arrive.
    void OpenRewardFly(std::int32_t itemId, const GameEventArgs& e, host::Image* target);
    void ReleaseHeld(std::int32_t itemId, std::int32_t count);
    void PlayGreeting();

    std::array<BoundWidget<host::Toggle>, 4> m_SystemArray{};
    std::array<UIMainPartBase*, 4> m_MainPartList{};
    UIMainPartBase* m_LastPart = nullptr;
    int m_LastIndex = 0;
    std::vector<RoleData*> m_roleUnlockData;
    int m_currentSelectRoleIndex = 0;

    int noticeTimerId = kNoTimer;
    // Types each notice out; kept between notices.
    host::Handle<host::TextTween> m_NoticeTyping;
    // What is flying to each balance and not shown on it yet.
    double m_HeldCoins = 0.0;
    std::uint64_t m_HeldDiamonds = 0;
    int CoinTimer = kNoTimer;
    int CoinErrorTimer = kNoTimer;
    int EffectTimer = kNoTimer;

    // The coin-priced skills of the upgrade list of m_SkillDotRoleId, which the skill dot watches; made
    // again only when the role changes, as the dot is redrawn on every coin change.
    std::vector<std::int32_t> m_SkillDotIds;
    std::int32_t m_SkillDotRoleId = 0;

    BoundWidget<host::Text> m_CoinText;
    BoundWidget<host::Text> m_PrestigeRText;
    BoundWidget<host::Text> m_ProduceSpeedText;
    BoundWidget<host::Text> m_DiamondText;
    BoundWidget<host::Text> m_NoticeText;
    BoundWidget<host::Text> m_DayTaskCountText;
    BoundWidget<host::Text> m_EnergyTimeText;
    BoundWidget<host::Text> m_GiftTimeText;
    BoundWidget<host::Text> m_DoubleCountText;
    BoundWidget<host::Text> m_SpeedTimeText;
    BoundWidget<host::Text> m_PrestigeText;
    BoundWidget<host::Text> m_N2OText;
    BoundWidget<host::Text> m_SpinCountText;
    BoundWidget<host::Text> m_GrowLevelText;
    BoundWidget<host::Text> m_CarNameText;
    BoundWidget<host::Text> m_CarName1Text;
    BoundWidget<host::Text> m_CarProgressText;
    BoundWidget<host::Text> m_ThreeSpeedText;

    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Image> m_DiamondImage;
    BoundWidget<host::Image> m_GrowImage;
    BoundWidget<host::Image> m_SkillDotImage;

    BoundWidget<host::GameObject> m_StoreBtn;
    BoundWidget<host::GameObject> m_CoinBtn;
    BoundWidget<host::GameObject> m_DiamondBtn;
    BoundWidget<host::GameObject> m_SetBtn;
    BoundWidget<host::GameObject> m_DayTaskBtn;
    BoundWidget<host::GameObject> m_EnergyBtn;
    BoundWidget<host::GameObject> m_GiftBtn;
    BoundWidget<host::GameObject> m_VideoBtn;
    BoundWidget<host::GameObject> m_SpeedBtn;
    BoundWidget<host::GameObject> m_LeftBtn;
    BoundWidget<host::GameObject> m_RightBtn;
    BoundWidget<host::GameObject> m_ZoomBtn;
    BoundWidget<host::GameObject> m_PrestigeBtn;
    BoundWidget<host::GameObject> m_N2OBtn;
    BoundWidget<host::GameObject> m_EngineBtn;
    BoundWidget<host::GameObject> m_SpinBtn;
    BoundWidget<host::GameObject> m_GrowLevelBtn;
    BoundWidget<host::GameObject> m_ProduceBtn;
    BoundWidget<host::GameObject> m_PartListBtn;
    BoundWidget<host::GameObject> m_SkillListBtn;
    BoundWidget<host::GameObject> m_RoleListBtn;

    BoundWidget<host::Toggle> m_MainToggle;
    BoundWidget<host::Toggle> m_CarToggle;
    BoundWidget<host::Toggle> m_RefitToggle;
    BoundWidget<host::Toggle> m_UpgradeToggle;

    BoundWidget<host::GameObject> m_CoinFXObj;
    BoundWidget<host::GameObject> m_CoinFXEObj;
    BoundWidget<host::GameObject> m_ContentObj;
    BoundWidget<host::GameObject> m_ProduceFleetObj;
    // Tells a new player where to tap, until the first tap (the guide takes this over once built).
    BoundWidget<host::GameObject> m_TapHintObj;

    std::array<BoundWidget<host::GameObject>, 4> m_PanelTemplates{};
    std::string m_MainAtlas;
    BoundWidget<host::TweenAnimation> m_CoinTween;
};

} // namespace brumbix
