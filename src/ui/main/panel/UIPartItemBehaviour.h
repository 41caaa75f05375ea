#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/panel/IRecordRow.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace brumbix {

namespace host {
class Asset;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

class GameEventArgs;
class PartsData;

// One row of a part list: the part's icon, names, level, bar, coins per second and the price of the next
// upgrade step, or while the part is locked the conditions that unlock it. Its upgrade button asks the
// main-screen click control for an upgrade by the current grow step; the row never changes a record and
// redraws from the events the rules fire.
class UIPartItemBehaviour final : public UIBehaviour, public IPointClick, public IRecordRow<PartsData> {
public:
    static constexpr std::string_view kClassName = "UIPartItemBehaviour";

    // The widgets it binds from its bridge.
    static const WidgetTable<UIPartItemBehaviour>& Widgets();

    void ShowUI(PartsData* partData) override;
    void HideUI() override;
    void RegisterGuide() override;
    void ShowPartTip();
    void OnClick(host::GameObject* clicked) override;

    void OnRefreshCoin(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartLevel(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshGrowLevel(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartUnlock(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartUnlockProgress(ObjectRef sender, const GameEventArgs& e);

    PartsData* PartData() const { return m_PartData; }
    // The price shown for the next upgrade step.
    double UpgradeCost() const { return upgradeCost; }
    const std::string& AssetPath() const { return m_AssetPath; }
    host::GameObject* UpgradeButton() const;
    host::GameObject* NoUsedButton() const;

protected:
    void OnInit() override;
    void InitWidget() override;
    void DestroyWidget() override;
    void OnTeardown() override;

private:
    // What one atlas request carries, so that its answer is matched to the binding that asked.
    struct AtlasRequest {
        std::string path;
        std::uint64_t serial = 0;
    };

    void Subscribe(bool on);
    void RefreshPartLevel();
    void RefreshCostAndProduce();
    void RefreshButtonState();
    void RefreshLockState();
    void OnUnlockText();
    void SetProfitInfo();
    void OnClickUpgradeBtn();
    void OnClickNoUsedBtn();
    void OnAtlasArrived(const std::shared_ptr<host::Asset>& asset, const std::any& userData);
    void ReleaseAtlas();

    PartsData* m_PartData = nullptr;
    std::string m_AssetPath;
    // The atlas of this binding has arrived and holds one reference; released once, on unbinding.
    bool m_AtlasHeld = false;
    // Raised by every binding and unbinding, so that a late atlas of an earlier binding is given back.
    std::uint64_t m_BindSerial = 0;
    double upgradeCost = 0.0;

    BoundWidget<host::Text> m_CostText;
    BoundWidget<host::Text> m_CostDText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_NameSText;
    BoundWidget<host::Text> m_ProduceText;
    BoundWidget<host::Text> m_ProgressText;
    BoundWidget<host::Text> m_UnlockText;
    BoundWidget<host::Text> m_UnlockDes1Text;
    BoundWidget<host::Text> m_UnlockDes2Text;
    BoundWidget<host::Text> m_UnlockDes3Text;
    BoundWidget<host::Text> m_UnlockDes4Text;
    BoundWidget<host::Text> m_ProfitText;
    std::array<BoundWidget<host::Text>, 4> m_ArrayText{};
    BoundWidget<host::Image> m_ItemImage;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Image> m_MoneyImage;
    BoundWidget<host::Image> m_MoneyDImage;
    BoundWidget<host::Image> m_ProfitIconImage;
    BoundWidget<host::GameObject> m_UpgradeBtn;
    BoundWidget<host::GameObject> m_NoUsedBtn;
    BoundWidget<host::Slider> m_BarSlider;
    BoundWidget<host::GameObject> m_FullLevelObj;
    BoundWidget<host::GameObject> m_ProfitObj;
    // Where the "+N" of a level-up starts: low enough in the row that its rise stays below the tabs.
    BoundWidget<host::GameObject> m_LevelFloatObj;
};

} // namespace brumbix
