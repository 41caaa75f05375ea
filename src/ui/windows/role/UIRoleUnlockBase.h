#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/ui/Selectable.h"

#include <climits>
#include <cstdint>
#include <string>

namespace brumbix {

class GameEventArgs;
class RoleData;

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// What the two role unlock windows share: the role (the open argument) with its picture and names, the
// affordable and short looks of a price button, the purchase request or the shop offer on a click, and
// closing on a successful purchase. A balance equal to the price is enough everywhere.
class UIRoleUnlockBase : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kCoin = 1;
    static constexpr std::int32_t kDiamond = 2;
    static constexpr int kNoTimer = INT_MIN;

    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void OnRoleUnlockSuccess(ObjectRef sender, const GameEventArgs& e);
    RoleData* Role() const { return m_RoleData; }

protected:
    // The role of the open argument, shown; null (and logged) when the argument is no role record.
    RoleData* TakeRole(ObjectRef userData, host::Image* roleImage, host::Text* name, host::Text* nameS,
                       const std::string& carAtlas);
    static bool HasEnough(std::int32_t moneyType, double count);
    void SetLook(host::Button* button, host::Image* icon, bool affordable) const;
    static void SetMoneyIcon(host::Image* icon, const std::string& atlas, std::int32_t moneyType);
    // Fires the purchase, or offers the shop when the player is short.
    void Buy(std::int32_t moneyType, double count);
    void StopTimer();
    virtual void UpdateSecond() = 0;

    RoleData* m_RoleData = nullptr;
    int updateTimer = kNoTimer;

private:
    host::ColorBlock normalBlock;
    host::ColorBlock disabledBlock;
};

} // namespace brumbix
