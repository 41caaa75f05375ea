/*
 * Shows what a prestige would bring, asks for confirmation, and then starts the reset. OnOpen
 * fills the figures from PrestigeModel and puts the window on its information page; the OK button
 * only swaps that page for the confirmation. Nothing in the game changes until the left button is
 * pressed, which holds saving, makes the backup and changes the procedure, in that order. The
 * close and right buttons leave without touching the progress.
 */
#include "ui/windows/prestige/UIPrestigeWindow.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/prestige/PrestigeModel.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/widget/TextExtend.h"

#include <fmt/format.h>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIPrestigeWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

void SetShown(host::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

const WidgetTable<UIPrestigeWindow>& UIPrestigeWindow::Widgets() {
    using W = WidgetTable<UIPrestigeWindow>;
    // The numbers are positions in the bridge's lists, one sequence per kind of widget, and must
    // follow the layout's order.
    static const W table{
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_NumText>(0),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_DesText>(1),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_PreviewText>(2),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_TitleText>(3),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_ContentText>(4),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_LeftText>(5),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_RightText>(6),
        W::Bind<BridgeList::Texts, &UIPrestigeWindow::m_OkText>(7),
        W::Bind<BridgeList::Buttons, &UIPrestigeWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIPrestigeWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIPrestigeWindow::m_LeftBtn>(2),
        W::Bind<BridgeList::Buttons, &UIPrestigeWindow::m_RightBtn>(3),
        W::Bind<BridgeList::Buttons, &UIPrestigeWindow::m_OkBtn>(4),
        W::Bind<BridgeList::ChildObjects, &UIPrestigeWindow::m_InfoObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIPrestigeWindow::m_ConfirmObj>(1),
    };
    return table;
}

std::string UIPrestigeWindow::FormatValue(double value) {
    std::string text = fmt::format("{:.2f}", value);
    // Zeros go first and a bare point after them: 1.50 becomes 1.5, 2.00 becomes 2. The point
    // stops the loop, so 10.00 ends as 10 and not as 1, and 0.00 ends as 0.
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

void UIPrestigeWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIPrestigeWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIPrestigeWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    PrestigeModel* prestige = LookUpModel<PrestigeModel>();
    const int count = prestige != nullptr ? prestige->GetPrestigeCountEver() : 0;
    // Without a model the window shows a first prestige that adds nothing: count 0 and a neutral
    // multiplier of 1.
    const double total = prestige != nullptr ? prestige->GetPrestigeValueTotal() : 1.0;
    const double gain = prestige != nullptr ? prestige->GetPrestigeValueThisTime() : 0.0;
    TextExtend::SetLanguage(m_NumText.Get(), kCountText, -1, {std::to_string(count)});
    // The gain is stored as an addition, so 1 is added to show it as a multiplier. With a total of
    // 1.5 and a gain of 0.25, this line shows 1.25 and the preview below shows 1.75: the gain is
    // added to the total, not multiplied with it.
    TextExtend::SetLanguage(m_DesText.Get(), kGainText, -1, {FormatValue(gain + 1.0)});
    TextExtend::SetLanguage(m_PreviewText.Get(), kPreviewText, -1, {FormatValue(total + gain)});
    // Undoes the page swap of OnClickOkBtn, so a window that was closed on the confirmation opens
    // on the information again.
    SetShown(m_OkBtn ? &m_OkBtn->GetGameObject() : nullptr, true);
    SetShown(m_InfoObj.Get(), true);
    SetShown(m_ConfirmObj.Get(), false);
}

void UIPrestigeWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_MaskBtn, clicked)) {
        // The handler is empty: a press on the mask is accepted and changes nothing.
        OnClickMaskBtn();
    } else if (Is(m_CloseBtn, clicked)) {
        OnClickCloseBtn();
    } else if (Is(m_LeftBtn, clicked)) {
        OnClickLeftBtn();
    } else if (Is(m_RightBtn, clicked)) {
        OnClickRightBtn();
    } else if (Is(m_OkBtn, clicked)) {
        OnClickOkBtn();
    }
}

void UIPrestigeWindow::OnClickCloseBtn() {
    GameEntry::UI().CloseWindowInstance(this);
}

void UIPrestigeWindow::OnClickRightBtn() {
    GameEntry::UI().CloseWindowInstance(this);
}

// Goes to the confirmation page by hiding the OK button and the information; OnOpen is the way
// back.
void UIPrestigeWindow::OnClickOkBtn() {
    SetShown(m_OkBtn ? &m_OkBtn->GetGameObject() : nullptr, false);
    SetShown(m_InfoObj.Get(), false);
    SetShown(m_ConfirmObj.Get(), true);
}

void UIPrestigeWindow::OnClickLeftBtn() {
    PlatformManager::GetInstance().LogEventClickEvolution();
    GameEntry::UI().CloseWindowInstance(this);
    // Nothing of the prestige is saved until the login path has restored the backup: a kill on the way
    // finds the game as it was before, or as it is after.
    GameEntry::Setting().HoldCommits(true);
    // The hold has to be in place first, so that what follows isn't committed halfway. The backup
    // comes before the procedure change because it must capture the models while they still hold
    // the current game. This method doesn't lift the hold.
    GameEntry::Model().Backup(EBackupType::Prestige);
    GameEntry::Procedure().Change(ProcedureDefine::ClearGameData);
}

} // namespace brumbix
