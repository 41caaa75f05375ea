#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class GameObject;
class ScrollRect;
} // namespace host

class GameEventArgs;
class UISkillItemBehaviour;

// The current role's skills in a scroll list of 80 premade skill rows, each skill in the row of its own
// index; follows role changes while shown and unbinds every row when it closes.
//
// Bridge: Buttons [close], ScrollRects [scroll], ChildObjects [content (with a vertical layout)],
// Templates [skill row].
class UIMainSkillListWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::string_view kClassName = "UIMainSkillListWindow";
    static constexpr std::size_t kRowCount = 80;
    static constexpr std::size_t kGuideRow = 2;

    static const WidgetTable<UIMainSkillListWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void RefreshSkill();
    void OnRefreshRole(ObjectRef sender, const GameEventArgs& e);
    void OnGuideMaskStart(ObjectRef sender, const GameEventArgs& e);
    void OnGuideMaskEnd(ObjectRef sender, const GameEventArgs& e);

    const std::vector<UISkillItemBehaviour*>& Rows() const { return m_SkillItemList; }

private:
    void HideRows();
    void SetFrozen(bool frozen);

    std::vector<host::GameObject*> m_SkillPrefabList;
    std::vector<UISkillItemBehaviour*> m_SkillItemList;

    BoundWidget<host::GameObject> m_CloseBtn;
    BoundWidget<host::ScrollRect> m_SkillScrollScrollRect;
    BoundWidget<host::GameObject> m_SkillContentObj;
    BoundWidget<host::GameObject> m_SkillItemObj;
};

} // namespace brumbix
