#pragma once

#include "framework/services/localization/LanguageType.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <array>
#include <map>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class GridLayoutGroup;
class ScrollRect;
class Toggle;
class ToggleGroup;
} // namespace host

// The full list of languages, one toggle row each, built once from the row template. The row that turns
// on while the window is shown switches the language at once; the window stays open, and the rows'
// labels (each in its own language's text) follow like every other text.
//
// Bridge: Buttons [mask, close], ScrollRects [list], ChildObjects [row template], ToggleGroups [rows'
// parent], GridLayoutGroups [rows' layout].
class UILanguageWindow final : public UIWindow, public IPointClick {
public:
    // The label of a language is this text id plus its value.
    static constexpr std::int32_t kLabelTextBase = 404100;
    static constexpr std::array<LanguageType, 12> kLanguages{
        LanguageType::ChineseSimplified,
        LanguageType::ChineseTraditional,
        LanguageType::English,
        LanguageType::Japanese,
        LanguageType::Korean,
        LanguageType::German,
        LanguageType::French,
        LanguageType::Russian,
        LanguageType::Spanish,
        LanguageType::Spanish_LatinAmerica,
        LanguageType::Portuguese_Brazil,
        LanguageType::Portuguese_Portugal,
    };

    static const WidgetTable<UILanguageWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnClick(host::GameObject* clicked) override;

    void ChangeLanTo(LanguageType language);
    // The row's toggle of a language; none for a language without a row.
    host::Toggle* RowOf(LanguageType language) const;

private:
    std::map<LanguageType, host::Toggle*> dic_toggles;
    bool bOpened = false;

    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::ScrollRect> m_SvScrollRect;
    BoundWidget<host::GameObject> m_Lan00Obj;
    BoundWidget<host::ToggleGroup> m_ContentToggleGroup;
    BoundWidget<host::GridLayoutGroup> m_ContentGrid;
};

} // namespace brumbix
