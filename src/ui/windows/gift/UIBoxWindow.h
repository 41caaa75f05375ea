#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <array>
#include <string_view>

namespace brumbix {

class GameEventArgs;
class Tab_Package;

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class TweenAnimation;
} // namespace host

// A gift box picked from the hall: its prize and a preview of the packages. A rewarded video opens it and
// OK takes the prize; closing it, prize or not, sends the floating box off again.
//
// Bridge: Texts [title up, title down, prize, four preview names], Images [body, flash, prize icon, cover,
// four preview icons], Buttons [mask, close, OK, open], ChildObjects [preview group], TweenAnimations
// [the panel's, "Box_Open" among them].
class UIBoxWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::string_view kOpenTweenId = "Box_Open";
    static constexpr std::size_t kPreviewSlots = 4;

    static const WidgetTable<UIBoxWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void ShowAllGift();
    void GetPrize();
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);

    const Tab_Package* Table() const { return table; }
    bool Opened() const { return opened; }

private:
    void OnClickOpenBtn();
    void OnClickCloseBtn();

    const Tab_Package* table = nullptr;
    ItemInfo reward;
    bool hasReward = false;
    bool opened = false;
    std::array<host::Image*, kPreviewSlots> ImageList{};
    std::array<host::Text*, kPreviewSlots> textList{};

    BoundWidget<host::Text> m_NameUpText;
    BoundWidget<host::Text> m_NameDownText;
    BoundWidget<host::Text> m_AddText;
    std::array<BoundWidget<host::Text>, kPreviewSlots> m_GiftNameTexts;
    BoundWidget<host::Image> m_BodyImage;
    BoundWidget<host::Image> m_FlashImage;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Image> m_CoverImage;
    std::array<BoundWidget<host::Image>, kPreviewSlots> m_GiftIconImages;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_OkBtn;
    BoundWidget<host::Button> m_OpenBtn;
    BoundWidget<host::GameObject> m_GiftObj;
    BoundWidget<host::TweenAnimation> m_PanelTween;
};

} // namespace brumbix
