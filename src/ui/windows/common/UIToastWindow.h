#pragma once

#include "framework/services/ui/UIWindow.h"
#include "host/scene/Handle.h"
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

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;

private:
    void OnTweenFinish();

    host::Handle<host::Text> m_ContentText;
    host::Handle<host::Text> m_CoinText;
    host::Handle<host::Image> m_CoinImage;
    host::Handle<host::Image> m_ItemBGImage;
    host::Handle<host::GameObject> m_NormalObj;
    host::Handle<host::GameObject> m_ItemObj;
    host::Handle<host::TweenAnimation> m_ContentTween;
    int m_TimerId = INT_MIN;
};

} // namespace brumbix
