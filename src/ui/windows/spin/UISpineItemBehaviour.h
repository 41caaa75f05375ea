#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

class Tab_Turntable;

namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// One cell of the spin wheel: its prize's icon and amount.
//
// Bridge: Texts [amount], Images [icon], ChildObjects [selection frame].
class UISpineItemBehaviour final : public UIBehaviour {
public:
    static const WidgetTable<UISpineItemBehaviour>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;

    void Show(const Tab_Turntable& row);

private:
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::GameObject> m_SelectedObj;
};

} // namespace brumbix
