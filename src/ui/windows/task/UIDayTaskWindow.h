#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

class GameEventArgs;
class UIAchieveWindow;
class UIDayWindow;

namespace host {
class Button;
class GameObject;
class Text;
class Toggle;
} // namespace host

// The daily tasks and achievements, in two tabs with a badge each for what can be claimed.
//
// Bridge: Texts [daily badge, achievement badge], Buttons [back, close], Toggles [daily, achievements],
// ChildObjects [daily panel, achievement panel].
class UIDayTaskWindow final : public UIWindow, public IPointClick, public IPointSelect {
public:
    static constexpr const char* kClassName = "UIDayTaskWindow";

    static const WidgetTable<UIDayTaskWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;
    void OnSelect(host::GameObject* toggled, bool value) override;

    void OnRefresh(ObjectRef sender, const GameEventArgs& e);
    void OnGuideCheck(ObjectRef sender, const GameEventArgs& e);
    void RefreshBadges();

    UIDayWindow* DayPanel() const { return dayWindow; }
    UIAchieveWindow* AchievePanel() const { return achieveWindow; }

private:
    void ShowDaily(bool daily);

    UIDayWindow* dayWindow = nullptr;
    UIAchieveWindow* achieveWindow = nullptr;

    BoundWidget<host::Text> m_DayTaskCountText;
    BoundWidget<host::Text> m_AchiveCountText;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Toggle> m_DayToggle;
    BoundWidget<host::Toggle> m_AchiveToggle;
    BoundWidget<host::GameObject> m_DailyTaskPanelObj;
    BoundWidget<host::GameObject> m_AchievePanelObj;
};

} // namespace brumbix
