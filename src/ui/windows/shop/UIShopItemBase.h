#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/windows/shop/ICustomShow.h"

#include <cstdint>
#include <string>

namespace brumbix {

class GameEventArgs;

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// What the shop's cells share: the price label and currency icon by the row's currency, the sold-out
// state, and the buy tap. A cell whose price is not drawn yet never starts a purchase.
class UIShopItemBase : public UIBehaviour, public IPointClick, public ICustomShow {
public:
    static constexpr std::int32_t kCountText = 1;
    static constexpr std::int32_t kVideoPriceText = 402005;

    void OnClick(host::GameObject* clicked) override;
    void OnRefresh(ObjectRef sender, const GameEventArgs& e);

    const Tab_Shop* Row() const { return m_Row; }
    bool PriceShown() const { return m_PriceShown; }
    bool CanClick() const { return m_CanClick; }

    // The price label of a real-money row: the store's own text when it has one, else "$" and the
    // row's price with two decimals.
    static std::string MoneyPrice(const Tab_Shop& row);
    // Draws the sprite named "atlas.sprite"; without a name, the UI atlas's coin or diamond for those items.
    static void DrawIcon(host::Image* image, const std::string& atlasDotSprite, std::int32_t itemId);

protected:
    // The widgets of one cell kind, set by its InitWidget.
    struct Widgets {
        host::Text* price = nullptr;
        host::Image* currency = nullptr;
        host::Image* mask = nullptr;
        host::Button* buy = nullptr;
        host::GameObject* buyObject = nullptr;
    };

    // Keeps the row and whether it may be bought by a tap.
    void Keep(const Tab_Shop& row, bool canClick);
    void DrawPrice(const Widgets& widgets, bool whiteButtonForDiamonds);
    void DrawBuyState(const Widgets& widgets);
    // The cells that follow the shop refresh while enabled.
    void FollowRefresh(bool on);
    virtual Widgets Bound() const = 0;

    const Tab_Shop* m_Row = nullptr;
    bool m_CanClick = false;
    bool m_PriceShown = false;
};

} // namespace brumbix
