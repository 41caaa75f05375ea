#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class GameObject;
class ScrollRect;
class ToggleGroup;
} // namespace host

class GameEventArgs;
class PartsData;
class UIPartItemBehaviour;
class UISystemItemBehaviour;

// The parts of one system of the current role in a scroll list of 20 premade part rows, scrolled to the
// part it was asked for; the system entries along its top switch between the role's systems. The rows
// stay bound when it closes, until it opens again.
//
// Bridge: Buttons [close], ScrollRects [scroll], ChildObjects [content (with a vertical layout), system
// bar], Templates [part row, system entry], ToggleGroups [system bar].
class UIMainPartListWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::string_view kClassName = "UIMainPartListWindow";
    static constexpr std::size_t kRowCount = 20;
    static constexpr std::size_t kSystemCount = 8;

    static const WidgetTable<UIMainPartListWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void RefreshRoleParts(std::int32_t systemId, std::int32_t partIndex);
    void ResetScrollPosition(std::int32_t partIndex, const std::vector<PartsData*>& parts);

    void OnShowSystemParts(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartUnlock(ObjectRef sender, const GameEventArgs& e);
    void OnGuideMaskStart(ObjectRef sender, const GameEventArgs& e);
    void OnGuideMaskEnd(ObjectRef sender, const GameEventArgs& e);

    std::int32_t CurrentSystemId() const { return m_CurrentSystemId; }
    const std::vector<UIPartItemBehaviour*>& Rows() const { return m_PartItemList; }
    const std::vector<UISystemItemBehaviour*>& Systems() const { return m_SystemItemList; }
    host::GameObject* Content() const { return m_ContentObj; }

private:
    void ShowSystems();
    void SetFrozen(bool frozen);

    std::vector<host::GameObject*> m_PartPrefabList;
    std::vector<UIPartItemBehaviour*> m_PartItemList;
    std::vector<UISystemItemBehaviour*> m_SystemItemList;
    std::int32_t m_CurrentSystemId = 0;

    BoundWidget<host::GameObject> m_CloseBtn;
    BoundWidget<host::ScrollRect> m_ScrollScrollRect;
    BoundWidget<host::GameObject> m_ContentObj;
    BoundWidget<host::GameObject> m_SystemBarObj;
    BoundWidget<host::GameObject> m_PartItemObj;
    BoundWidget<host::GameObject> m_SystemItemObj;
    BoundWidget<host::ToggleGroup> m_SystemToggleGroup;
};

} // namespace brumbix
