#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <climits>
#include <cstdint>

namespace brumbix {

class GameEventArgs;

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// The limited-time gift on offer now, taken for nothing or doubled for a rewarded video; it counts the
// gift's time down and closes when the gift is taken or runs out.
//
// Bridge: Texts [title, time, amount], Images [reward icon, video icon], Buttons [back, close, video,
// free], ChildObjects [reward group].
class UIProfitWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kTitleText = 410118;
    static constexpr std::int32_t kTimeText = 10041;
    static constexpr int kNoTimer = INT_MIN;

    static const WidgetTable<UIProfitWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void RefreshTime();
    void OnGetProfitOk(ObjectRef sender, const GameEventArgs& e);

    // The shown gift's id; 0 while none.
    std::int32_t GiftId() const { return m_GiftId; }

private:
    // Claims with kind 1 (video) or 0 (free), or closes when the gift is no longer on offer.
    void Claim(int kind);

    std::int32_t m_GiftId = 0;
    int m_TimerId = kNoTimer;

    BoundWidget<host::Text> m_TitleText;
    BoundWidget<host::Text> m_TimeText;
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Image> m_VideoImage;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_VideoBtn;
    BoundWidget<host::Button> m_FreeBtn;
    BoundWidget<host::GameObject> m_ProfitObj;
};

} // namespace brumbix
