#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/mainwindow/EnergyType.h"

namespace brumbix {

class GameEventArgs;

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// One of the main screen's two timed offers, the energy box or triple speed, each taken by watching a
// rewarded video. It closes itself when its offer is no longer shown.
//
// Bridge: Texts [energy coins, triple-speed time], Buttons [mask, close, OK (energy video), video
// (triple-speed video)], ChildObjects [energy panel, triple-speed panel].
class UIEnergyWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kCoinsText = 409011;

    // The widgets it binds from its bridge.
    static const WidgetTable<UIEnergyWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void ShowEnergy();
    void ShowThreeSpeed();
    void OnUpdateEnergyTime(ObjectRef sender, const GameEventArgs& e);
    void OnUpdateThreeSpeedTime(ObjectRef sender, const GameEventArgs& e);

    EnergyType ShowType() const { return eShowType; }

private:
    EnergyType eShowType = EnergyType::Type_Energy;

    BoundWidget<host::Text> m_CountText;
    BoundWidget<host::Text> m_TimeCountText;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_OkBtn;
    BoundWidget<host::Button> m_VideoBtn;
    BoundWidget<host::GameObject> m_EnergyObj;
    BoundWidget<host::GameObject> m_SpeedObj;
};

} // namespace brumbix
