/*
 * Presents the free time travel and reports that it was chosen, but skips no time itself. OnInit
 * hands the free button to the guide model under the window's class name, and OnOpen fills the
 * description. The back and close buttons only close the window; the free button closes it and
 * also fires an event, which is the sole sign of the choice that leaves this code.
 */
#include "ui/windows/timetravel/UITimeTravelWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UITimeTravelWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

} // namespace

const WidgetTable<UITimeTravelWindow>& UITimeTravelWindow::Widgets() {
    using W = WidgetTable<UITimeTravelWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UITimeTravelWindow::m_DescText>(0),
        W::Bind<BridgeList::Buttons, &UITimeTravelWindow::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UITimeTravelWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UITimeTravelWindow::m_FreeBtn>(2),
        W::Bind<BridgeList::ChildObjects, &UITimeTravelWindow::m_BottomObj>(0),
    };
    return table;
}

void UITimeTravelWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UITimeTravelWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UITimeTravelWindow::OnInit() {
    // The model or the button may be absent. In that case no guide target is registered and the
    // opening goes on.
    GuideModel* guide = LookUpModel<GuideModel>();
    if (guide != nullptr && m_FreeBtn) {
        guide->RegisterGuide(kClassName, &m_FreeBtn->GetGameObject());
    }
}

void UITimeTravelWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // The number from the define table is passed as the argument of the language text, so the
    // wording and the value can change separately.
    Utility::VexelAPI::SetText(m_DescText.Get(),
                               GameEntry::Table().Language().GetString(
                                   kDescText, GameEntry::Table().Define().GetInt(kDefineSeconds)));
}

void UITimeTravelWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_BackBtn, clicked) || Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_FreeBtn, clicked)) {
        // The close comes first and the event second. The window is still named as the sender
        // after the close call, so that call must leave this object alive.
        GameEntry::UI().CloseWindowInstance(this);
        GameEntry::Event().Fire(this, UIEvent::GuideClickTimeTravel);
    }
}

} // namespace brumbix
