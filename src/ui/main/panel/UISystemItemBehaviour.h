#pragma once

#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/panel/RowIcon.h"

#include <cstdint>

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
} // namespace host

class SystemData;

// A selector entry for one system (a group of parts) of a role: a toggle with the system's name and
// icon. Selected, it asks for the system's parts with ShowSystemParts (system id, part index).
class UISystemItemBehaviour final : public UIBehaviour, public IPointSelect {
public:
    static const WidgetTable<UISystemItemBehaviour>& Widgets();

    void ShowUI(SystemData* systemData);
    void HideUI();
    void SetToggle(bool value);
    void SetToggle(bool value, std::int32_t partIndex);
    void SetToggleGroup(host::ToggleGroup* group);
    void OnSelect(host::GameObject* toggled, bool value) override;

    SystemData* System() const { return m_SystemData; }
    const std::string& AssetPath() const { return m_Icon.AssetPath(); }

protected:
    void OnInit() override;
    void InitWidget() override;
    void DestroyWidget() override;
    void OnTeardown() override;

private:
    SystemData* m_SystemData = nullptr;
    RowIcon m_Icon;

    BoundWidget<host::Text> m_SystemText;
    BoundWidget<host::Image> m_SystemImage;
    BoundWidget<host::Toggle> m_SelectToggle;
};

} // namespace brumbix
