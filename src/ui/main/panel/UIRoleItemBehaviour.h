#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "game/state/role/ELockType.h"
#include "ui/main/panel/IRecordRow.h"

#include <climits>
#include <string>
#include <string_view>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

class RoleData;

// One vehicle's card in the cars tab and the role list: picture, names, build progress, and what can be
// done with it now: use it, unlock it (a red dot when it is affordable), or wait for it. The card checks
// its lock state once a second while shown.
class UIRoleItemBehaviour final : public UIBehaviour, public IPointClick, public IRecordRow<RoleData> {
public:
    static constexpr std::string_view kClassName = "UIRoleItemBehaviour";
    static constexpr std::int32_t kTextProgress = 2;
    static constexpr std::int32_t kTextLocked = 10059;
    static constexpr int kNoTimer = INT_MIN;

    static const WidgetTable<UIRoleItemBehaviour>& Widgets();

    void ShowUI(RoleData* roleData) override;
    void HideUI() override;
    void OnClick(host::GameObject* clicked) override;
    void RefreshStatus();

    RoleData* Role() const { return m_RoleData; }
    ELockType LockState() const { return lockType; }
    host::GameObject* UseButton() const;
    host::GameObject* UnlockButton() const;

protected:
    void InitWidget() override;
    void DestroyWidget() override;

private:
    void SetUnlockActive();
    void SetLockActive();
    void OnClickUseBtn();
    void OnClickUnlockBtn();
    void StopTimer();

    RoleData* m_RoleData = nullptr;
    ELockType lockType = ELockType::None;
    int timerId = kNoTimer;

    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_NameSText;
    BoundWidget<host::Text> m_ProgressText;
    BoundWidget<host::Text> m_WaitText;
    BoundWidget<host::Image> m_ItemImage;
    BoundWidget<host::Image> m_RedDotImage;
    BoundWidget<host::Button> m_UseBtn;
    BoundWidget<host::Button> m_UnlockBtn;
    BoundWidget<host::Slider> m_BarSlider;
    BoundWidget<host::GameObject> m_WorkObj;
    std::string m_CarAtlas;
};

} // namespace brumbix
