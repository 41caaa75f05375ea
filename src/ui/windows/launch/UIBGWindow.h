#pragma once

#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/ui/RawImage.h"

namespace brumbix {

// The full-screen picture behind the launch screen. Its picture is made for a 1 : 2 screen; on a
// taller one it grows with the screen so that no edge shows.
class UIBGWindow final : public UIWindow {
public:
    static constexpr int kBaseWidth = 1125;
    static constexpr int kBaseHeight = 2250;

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // The picture's size on a screen of these pixels.
    static Size TextureSize(int screenWidth, int screenHeight);

    // The widgets it binds from its bridge.
    static const WidgetTable<UIBGWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;

    int TextureWidth() const { return m_TextureWidth; }
    int TextureHeight() const { return m_TextureHeight; }

private:
    int m_TextureWidth = kBaseWidth;
    int m_TextureHeight = kBaseHeight;
    BoundWidget<host::RawImage> m_BgRawImage;
};

} // namespace brumbix
