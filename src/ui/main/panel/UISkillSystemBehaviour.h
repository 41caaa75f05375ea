#pragma once

#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/widget/IGuideActionFace.h"

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
} // namespace host

// The selector entry for the skills: a toggle whose caption and icon stay as the template has them.
// Selected, it asks the main screen for its upgrade tab with ShowSkillSystem.
class UISkillSystemBehaviour final : public UIBehaviour, public IPointSelect, public IGuideActionFace {
public:
    static const WidgetTable<UISkillSystemBehaviour>& Widgets();

    void ShowUI();
    void HideUI();
    void SetToggle(bool value);
    void SetToggleGroup(host::ToggleGroup* group);
    void OnSelect(host::GameObject* toggled, bool value) override;
    host::GameObject* GetGuideButton() override;
    void GuideCallback() override;

protected:
    void OnInit() override;
    void InitWidget() override;
    void DestroyWidget() override;

private:
    BoundWidget<host::Text> m_SystemText;
    BoundWidget<host::Image> m_SystemImage;
    BoundWidget<host::Toggle> m_SelectToggle;
};

} // namespace brumbix
