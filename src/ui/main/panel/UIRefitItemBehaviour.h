#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/panel/IRecordRow.h"
#include "ui/main/panel/RowIcon.h"

#include <string>
#include <string_view>

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

class GameEventArgs;
class RefitData;

// One row of the refit panel: the refit's icon, names, production and buy progress, and by its status a
// buy button priced in coins, diamonds, a video or real money (greyed while short), a fit button or a
// take-off button. Buying goes to the refit rule as an event; fitting and taking off are done on the refit
// model at once, which the vehicle follows.
class UIRefitItemBehaviour final : public UIBehaviour, public IPointClick, public IRecordRow<RefitData> {
public:
    static constexpr std::string_view kClassName = "UIRefitItemBehaviour";

    static const WidgetTable<UIRefitItemBehaviour>& Widgets();

    void ShowUI(RefitData* refitData) override;
    void HideUI() override;
    void OnClick(host::GameObject* clicked) override;
    host::GameObject* GetGuideButton() override;

    void OnRefreshCoin(ObjectRef sender, const GameEventArgs& e);
    void OnRefitBuyCount(ObjectRef sender, const GameEventArgs& e);
    void OnRefitStatus(ObjectRef sender, const GameEventArgs& e);

    // The price text of a real-money refit without a store price: the currency symbol and the Shop row's
    // price with two decimals.
    static std::string RealMoneyPrice(float price);

    RefitData* Refit() const { return m_RefitData; }
    bool IsEnough() const { return m_IsEnough; }
    const std::string& AssetPath() const { return m_Icon.AssetPath(); }

protected:
    void InitWidget() override;
    void DestroyWidget() override;
    void OnTeardown() override;

private:
    void Subscribe(bool on);
    void RefreshPartLevel();
    void RefreshPartStatus();
    // Shows the icons and the price of the refit's money and says whether the player can pay it.
    bool IsMoneyEnough();

    RefitData* m_RefitData = nullptr;
    bool m_IsEnough = false;
    RowIcon m_Icon;

    BoundWidget<host::Text> m_CostText;
    BoundWidget<host::Text> m_CostDText;
    BoundWidget<host::Text> m_InstallText;
    BoundWidget<host::Text> m_UnloadText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_NameSText;
    BoundWidget<host::Text> m_ProduceText;
    BoundWidget<host::Text> m_ProgressText;
    BoundWidget<host::Image> m_ItemImage;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Image> m_CoinBtnImage;
    BoundWidget<host::Image> m_DiamondImage;
    BoundWidget<host::Image> m_VideoImage;
    BoundWidget<host::Image> m_CoinDImage;
    BoundWidget<host::Image> m_DiamondDImage;
    BoundWidget<host::Image> m_VideoDImage;
    BoundWidget<host::GameObject> m_UpgradeBtn;
    BoundWidget<host::GameObject> m_NoUsedBtn;
    BoundWidget<host::GameObject> m_InstallBtn;
    BoundWidget<host::GameObject> m_UnloadBtn;
    BoundWidget<host::Slider> m_BarSlider;
    BoundWidget<host::GameObject> m_SortObj;
    BoundWidget<host::GameObject> m_SortDObj;
};

} // namespace brumbix
