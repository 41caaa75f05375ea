#pragma once

#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace host

// The current vehicle close up, full screen: the scene camera takes its full-screen placement while the
// window is shown and a drag turns the model along the other axis. The zoom button goes back to the
// main screen; share copies the share text to the clipboard (the desktop's share sheet) and says so.
//
// Bridge: Texts [name (not written), name line 1, name line 2], Buttons [zoom back, share], RawImages
// [vehicle view (not written)].
class UIZoomWindow final : public UIWindow, public IPointClick {
public:
    static constexpr int kCameraFullScreen = 2;
    static constexpr int kCameraNormal = 1;
    static constexpr std::int32_t kShareText = 401024;
    static constexpr std::int32_t kCopiedText = 900701;
    static constexpr std::int32_t kCopyFailedText = 900702;

    static const WidgetTable<UIZoomWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnClick(host::GameObject* clicked) override;

    void OnClickZoomBtn();
    void OnClickShareBtn();

private:
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_Name1Text;
    BoundWidget<host::Text> m_Name2Text;
    BoundWidget<host::Button> m_ZoomBtn;
    BoundWidget<host::Button> m_ShareBtn;
    BoundWidget<host::RawImage> m_CarRawImage;
};

} // namespace brumbix
