#pragma once

#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

namespace host {
class Button;
class Dropdown;
class GameObject;
} // namespace host

// A developer's window for trying the rendering width and the bloom effect at run time: each choice is
// handed to the configuration component as an application event.
//
// Bridge: Buttons [close], Dropdowns [resolution, bloom].
class UIQualityTestWindow final : public UIWindow, public IPointClick {
public:
    static const WidgetTable<UIQualityTestWindow>& Widgets();
    // The rendering width of a resolution choice; 0 keeps the screen's own size.
    static int WidthOf(int index);

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnClick(host::GameObject* clicked) override;

    void OnChangeQuality(int index);
    void OnChangeBloom(int index);

private:
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Dropdown> m_QualityDropdown;
    BoundWidget<host::Dropdown> m_BloomDropdown;
    int m_QualityListener = -1;
    int m_BloomListener = -1;
};

} // namespace brumbix
