#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <climits>
#include <cstdint>
#include <string>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// The limited-time gift on offer now, sold like a shop row (real money or diamonds), with its coin or
// time-travel reward; it counts the gift's time down and closes when the gift runs out.
//
// Bridge: Texts [price, headline, time, reward amount, reward description], Images [coin reward, time
// reward, price currency, coin icon, time icon], Buttons [back, close, buy], ChildObjects [bottom],
// SpriteAtlas [main, common].
class UIGiftShowWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kHeadlineBase = 20000;
    static constexpr std::int32_t kTimeText = 10041;
    static constexpr std::int32_t kWorthText = 10043;
    static constexpr std::int32_t kAmountText = 1;
    static constexpr int kNoTimer = INT_MIN;

    static const WidgetTable<UIGiftShowWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void RefreshTime();
    std::int32_t GiftId() const { return m_GiftId; }

private:
    void ShowReward();
    void ShowPrice();

    std::int32_t m_GiftId = 0;
    int m_TimerId = kNoTimer;

    BoundWidget<host::Text> m_MoneyText;
    BoundWidget<host::Text> m_RatioText;
    BoundWidget<host::Text> m_TimeText;
    BoundWidget<host::Text> m_CoinText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Image> m_TimeImage;
    BoundWidget<host::Image> m_MoneyImage;
    BoundWidget<host::Image> m_CoinIconImage;
    BoundWidget<host::Image> m_TimeIconImage;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_BuyBtn;
    BoundWidget<host::GameObject> m_BottomObj;
    std::string m_MainAtlas;
    std::string m_CommonAtlas;
};

} // namespace brumbix
