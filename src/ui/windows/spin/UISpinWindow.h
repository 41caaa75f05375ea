#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Handle.h"
#include "host/scene/Routine.h"

#include <array>
#include <cstdint>

namespace brumbix {

class CoroutineBehaviour;
class GameEventArgs;
class UISpineItemBehaviour;

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// The prize wheel: 16 cells, a free spin while spins are left, a spin for a video and one for diamonds.
// The spin control draws the prize; the window turns the wheel onto it in 4 s, highlights it and a second
// later asks the control to pay it.
//
// Bridge: Texts [advert label, diamond price, free spins], Images [highlights 0..15], Buttons [mask,
// close, centre, advert, diamond, free], ChildObjects [cell circle, wheel, click blocker],
// Templates [cell].
class UISpinWindow final : public UIWindow, public IPointClick {
public:
    static constexpr int kCells = 16;
    static constexpr float kSpinSeconds = 4.0f;
    static constexpr std::uint32_t kRewardDelayMs = 1000;

    static const WidgetTable<UISpinWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnTeardown() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void OnPlay(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshCount(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshCount();

    int CurrentCell() const { return cur_pos; }
    bool Spinning() const { return m_Spinning; }

private:
    host::Routine PlaySpin(int target);
    void SetWheelZ(float z);

    std::array<UISpineItemBehaviour*, kCells> items{};
    int cur_pos = 0;
    host::Image* lastImage = nullptr;
    int m_SoundId = -1;
    bool m_Spinning = false;
    host::Handle<CoroutineBehaviour> coroutineBehaviour;

    BoundWidget<host::Text> m_LeftText;
    BoundWidget<host::Text> m_RightText;
    BoundWidget<host::Text> m_TimeText;
    std::array<BoundWidget<host::Image>, kCells> arrItems;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_CenterImageBtn;
    BoundWidget<host::Button> m_LeftBtn;
    BoundWidget<host::Button> m_RightBtn;
    BoundWidget<host::Button> m_OpenBtn;
    BoundWidget<host::GameObject> m_CircleLayoutObj;
    BoundWidget<host::GameObject> m_CenterObj;
    BoundWidget<host::GameObject> m_MaskClickObj;
    BoundWidget<host::GameObject> m_SpinItemObj;
};

} // namespace brumbix
