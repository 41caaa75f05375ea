/*
 * Builds one toggle row per language from a template and switches the language when the player
 * turns a row on. OnInit makes the rows once the widgets are bound, and a map from language to
 * toggle lets OnOpen find the current one. Row changes arrive through each toggle's own listener
 * and not through OnClick. The open flag separates the player's choices from the selection the
 * window makes itself.
 */
#include "ui/windows/settings/UILanguageWindow.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/windows/settings/LanguageChange.h"

#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UILanguageWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // Compares object identity, and an unbound widget matches nothing.
    return widget && &widget->GetGameObject() == object;
}

} // namespace

const WidgetTable<UILanguageWindow>& UILanguageWindow::Widgets() {
    using W = WidgetTable<UILanguageWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UILanguageWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UILanguageWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::ScrollRects, &UILanguageWindow::m_SvScrollRect>(0),
        W::Bind<BridgeList::ChildObjects, &UILanguageWindow::m_Lan00Obj>(0),
        W::Bind<BridgeList::ToggleGroups, &UILanguageWindow::m_ContentToggleGroup>(0),
        W::Bind<BridgeList::GridLayoutGroups, &UILanguageWindow::m_ContentGrid>(0),
    };
    return table;
}

void UILanguageWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UILanguageWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
    // The map holds plain pointers to the row toggles, so it is emptied along with the bindings.
    dic_toggles.clear();
}

void UILanguageWindow::OnInit() {
    UIWindow::OnInit();
    dic_toggles.clear();
    host::ToggleGroup* group = m_ContentToggleGroup.Get();
    host::GameObject* row = m_Lan00Obj.Get();
    if (group == nullptr || row == nullptr) {
        return;
    }
    for (const LanguageType language : kLanguages) {
        host::GameObject* copy = Utility::HostkitAPI::AddChild(&group->GetGameObject(), row);
        if (copy == nullptr) {
            continue;
        }
        // Named by the language's value, so that a script can find each row.
        copy->SetName("Row" + std::to_string(static_cast<int>(language)));
        auto* toggle = copy->GetComponent<host::Toggle>();
        auto* text = copy->GetComponentInChildren<host::Text>(true);
        // A copy lacking either part stays in the list but gets no listener and no map entry, so
        // RowOf returns null for its language.
        if (toggle == nullptr || text == nullptr) {
            continue;
        }
        // Each copy is turned off before it joins the group and gets its listener, so the
        // template's own state neither affects the other rows nor counts as a choice.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        toggle->OnValueChanged().Add([this, language](bool on) {
            // Choosing a row also turns the previous one off. Only the row turning on acts, so one
            // choice makes one switch.
            if (on) {
                ChangeLanTo(language);
            }
        });
        TextExtend::SetLanguage(text, kLabelTextBase + static_cast<std::int32_t>(language));
        dic_toggles[language] = toggle;
    }
    // Hidden after the loop, so that every copy is taken from the template before its state
    // changes.
    Utility::HostkitAPI::SetActive(row, false);
}

void UILanguageWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    if (host::Toggle* toggle = RowOf(GameEntry::Localization().Language())) {
        toggle->SetIsOn(true);
    }
    // Set after the current row is selected. SetIsOn can run the row's listener, and ChangeLanTo
    // ignores it while the flag is still false, so opening does not switch the language again.
    bOpened = true;
}

void UILanguageWindow::OnClose() {
    UIWindow::OnClose();
    bOpened = false;
}

host::Toggle* UILanguageWindow::RowOf(LanguageType language) const {
    const auto it = dic_toggles.find(language);
    return it != dic_toggles.end() ? it->second : nullptr;
}

void UILanguageWindow::ChangeLanTo(LanguageType language) {
    if (bOpened) {
        ChangeLanguage(this, language);
    }
}

void UILanguageWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

} // namespace brumbix
