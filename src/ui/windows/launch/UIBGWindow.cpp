/*
 * Sizes the background picture to the screen when the window is initialised. OnInit passes the
 * host's screen size through TextureSize, stores the result in the two size fields and then
 * applies it to the bound image's rect. InitWidget has to bind the image first.
 */
#include "ui/windows/launch/UIBGWindow.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIBGWindow);

UIBGWindow::Size UIBGWindow::TextureSize(int screenWidth, int screenHeight) {
    Size size{kBaseWidth, kBaseHeight};
    if (screenWidth <= 0 || screenHeight <= 0) {
        return size;
    }
    // The base size is exactly 1 : 2, so half the ratio is the growth factor. A 1000 x 2500 screen
    // has ratio 2.5 and factor 1.25, giving 1406 x 2812 after truncation. At 2.0 or below the base
    // size stays.
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (ratio > 2.0f) {
        size.width = static_cast<int>(static_cast<float>(size.width) * ratio * 0.5f);
        size.height = static_cast<int>(static_cast<float>(size.height) * ratio * 0.5f);
    }
    return size;
}

const WidgetTable<UIBGWindow>& UIBGWindow::Widgets() {
    using W = WidgetTable<UIBGWindow>;
    static const W table{
        W::Bind<BridgeList::RawImages, &UIBGWindow::m_BgRawImage>(0),
    };
    return table;
}

void UIBGWindow::InitWidget() {
    UIWindow::InitWidget();
    Widgets().BindAll(*this, BaseBridge());
}

void UIBGWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
    UIWindow::DestroyWidget();
}

void UIBGWindow::OnInit() {
    UIWindow::OnInit();
    const host::SystemInfo& system = GameEntry::Host().System();
    const Size size = TextureSize(system.ScreenWidth(), system.ScreenHeight());
    m_TextureWidth = size.width;
    m_TextureHeight = size.height;
    // The stored size is set even when no image or rect is there to take it.
    if (host::RawImage* image = m_BgRawImage.Get()) {
        if (host::RectTransform* rect = image->GetGameObject().GetRectTransform()) {
            rect->SetSizeDelta({static_cast<float>(m_TextureWidth), static_cast<float>(m_TextureHeight)});
        }
    }
}

void UIBGWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
}

} // namespace brumbix
