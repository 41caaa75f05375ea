#pragma once

#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/dialog/ToastParamData.h"

#include <climits>

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Text;
class TweenAnimation;
} // namespace host

// A passing message: a line of text, or an amount beside a money icon, that closes itself after two
// seconds. Any number may show at once.
//
// Bridge: Texts [content, coin amount], Images [coin, amount background], ChildObjects [normal line
// group, amount group], TweenAnimations [the template's own fade].
class UIToastWindow final : public UIWindow {
public:
    using ParamData = ToastParamData;
    static constexpr std::uint32_t kShowMilliseconds = 2000;

    // The widgets it binds from its bridge.
    static const WidgetTable<UIToastWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;

private:
    void OnTweenFinish();

    BoundWidget<host::Text> m_ContentText;
    BoundWidget<host::Text> m_CoinText;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Image> m_ItemBGImage;
    BoundWidget<host::GameObject> m_NormalObj;
    BoundWidget<host::GameObject> m_ItemObj;
    BoundWidget<host::TweenAnimation> m_ContentTween;
    int m_TimerId = INT_MIN;
};

} // namespace brumbix
