#pragma once

#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/mainwindow/RewardParamData.h"

#include <climits>
#include <functional>

namespace brumbix {

namespace host {
class GameObject;
} // namespace host

// Coins or diamonds bursting from a point and flying to their balance; it closes itself a second after it
// opens, and several can fly at once. The flights go under their own holder, which every opening clears of
// what an earlier use left there.
//
// Bridge: Templates [coin burst, diamond burst], ChildObjects [the holder of the flights].
class UIRewardWindow final : public UIWindow {
public:
    using ParamData = RewardParamData;
    static constexpr std::uint32_t kShowMilliseconds = 1000;

    static const WidgetTable<UIRewardWindow>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;

    host::GameObject* Flights() const { return m_FlightsObj.Get(); }

private:
    void ReportArrived();

    BoundWidget<host::GameObject> m_Fx_FlyCoinObj;
    BoundWidget<host::GameObject> m_Fx_FlyDiamondObj;
    BoundWidget<host::GameObject> m_FlightsObj;
    std::function<void()> m_Arrived;
    int m_TimerId = INT_MIN;
};

} // namespace brumbix
