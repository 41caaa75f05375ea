#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <array>
#include <climits>
#include <cstdint>

namespace brumbix {

class GameEventArgs;

namespace host {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

// Sells double coin production: one block of seconds for a rewarded video or for diamonds, shown as a
// clock and five bars of one block each. The double-speed control handles the purchases while this
// window is shown; during the tutorial the diamond button gives its block for free.
//
// Bridge: Texts [diamond price, time, title, description], Images [video icon, diamond icon],
// Buttons [back, close, video, diamond], Sliders [bars 1 to 5], ChildObjects [bottom group].
class UIDoubleWindow final : public UIWindow, public IPointClick {
public:
    static constexpr const char* kClassName = "UIDoubleWindow";
    static constexpr int kNoTimer = INT_MIN;
    static constexpr std::int32_t kDescText = 10025;
    static constexpr std::int32_t kPriceText = 14;
    static constexpr std::int32_t kFreeText = 406200;

    // The widgets it binds from its bridge.
    static const WidgetTable<UIDoubleWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void OnRefreshDoubleTime(ObjectRef sender, const GameEventArgs& e);
    void RefreshGuide();
    // How full bar `k` (1 to 5) is with `seconds` left and blocks of `block` seconds.
    static float BarFill(std::int32_t seconds, std::int32_t block, int k);

    int ClickCost() const { return m_ClickCost; }

private:
    void Refresh();

    std::int32_t costDiamond = 0;
    std::int32_t doubleSpeedTime = 0;
    int m_ClickCost = 0;
    int m_RefreshTimer = kNoTimer;

    BoundWidget<host::Text> m_DiamondText;
    BoundWidget<host::Text> m_TimeText;
    BoundWidget<host::Text> m_TitleText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Image> m_VideoImage;
    BoundWidget<host::Image> m_DiamondImage;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_VideoBtn;
    BoundWidget<host::Button> m_DiamondBtn;
    std::array<BoundWidget<host::Slider>, 5> m_BarSliders;
    BoundWidget<host::GameObject> m_BottomObj;
};

} // namespace brumbix
