#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Vector3.h"

#include <climits>
#include <cstdint>

namespace brumbix {

class GameEventArgs;
class RoleData;

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// The finished vehicle and its completion reward (Define 55 seconds of production). The button unlocks
// after a second and asks the reward control once; when the vehicle's advance ends the main screen comes
// back on its refit tab.
//
// Bridge: Texts [title, description, name, second name, money, free, continue], Images [money],
// Buttons [reward].
class UIRoleRewardWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kTextDesc = 10026;
    static constexpr std::int32_t kTextMoney = 10042;
    static constexpr std::int32_t kSoundCompose = 18;
    static constexpr std::uint32_t kLockMs = 1000;
    static constexpr int kNoTimer = INT_MIN;
    // The refit tab, the one a finished vehicle opens.
    static constexpr const char* kRefitTab = "UIMainWindow/Tabs/RefitToggle";
    static constexpr std::uint32_t kRefitTabDelayMs = 200;

    static const WidgetTable<UIRoleRewardWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void OnRoleAdvancedFinish(ObjectRef sender, const GameEventArgs& e);
    std::uint64_t Reward() const { return m_Reward; }

private:
    void OnClickRewardBtn();

    RoleData* m_RoleData = nullptr;
    bool m_ExecuteLogic = false;
    std::uint64_t m_Reward = 0;
    // The coins the press was owed, flown from the button once the main screen is back.
    std::uint64_t m_Flying = 0;
    host::Vector3 m_FlyFrom{};
    int m_TimerId = kNoTimer;

    BoundWidget<host::Text> m_TitleText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_NameSText;
    BoundWidget<host::Text> m_MoneyText;
    BoundWidget<host::Text> m_FreeText;
    BoundWidget<host::Text> m_ContinueText;
    BoundWidget<host::Image> m_MoneyImage;
    BoundWidget<host::Button> m_RewardBtn;
};

} // namespace brumbix
