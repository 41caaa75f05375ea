#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/panel/IRecordRow.h"
#include "ui/main/panel/RowIcon.h"

#include <array>
#include <string_view>

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

class GameEventArgs;
class SkillData;

// One row of a skill list: the skill's icon, names, what it yields now, its level pips and the price of
// the next level in coins, or a video for a skill priced 0. Its use button asks the main-screen click
// control for the level; the row never changes a record and redraws from the events the rules fire. A
// role's skill leaves the list when it reaches its maximum.
class UISkillItemBehaviour final : public UIBehaviour, public IPointClick, public IRecordRow<SkillData> {
public:
    static constexpr std::string_view kClassName = "UISkillItemBehaviour";
    static constexpr std::size_t kPipCount = 5;

    static const WidgetTable<UISkillItemBehaviour>& Widgets();

    void ShowUI(SkillData* skillData) override;
    void HideUI() override;
    void RegisterGuide() override;
    void OnClick(host::GameObject* clicked) override;

    void OnRefreshCoin(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshSkillLevel(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartProduce(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshSkillValue(ObjectRef sender, const GameEventArgs& e);

    SkillData* Skill() const { return m_SkillData; }
    // The coin price shown for the next level; 0 for a video skill and while unbound.
    double UpgradeCost() const { return upgradeCost; }
    const std::string& AssetPath() const { return m_Icon.AssetPath(); }
    host::GameObject* UseButton() const;
    host::GameObject* NoUseButton() const;

protected:
    void OnInit() override;
    void InitWidget() override;
    void DestroyWidget() override;
    void OnTeardown() override;

private:
    void Subscribe(bool on);
    void RefreshSkillLevel();
    void RefreshButtonState();
    void RefreshProduce();
    bool AsksForVideo(host::GameObject* clicked) const;

    SkillData* m_SkillData = nullptr;
    double upgradeCost = 0.0;
    RowIcon m_Icon;
    std::array<host::Slider*, kPipCount> m_ArrSlider{};

    BoundWidget<host::Text> m_CostText;
    BoundWidget<host::Text> m_CostDText;
    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_ProduceText;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Image> m_ItemImage;
    BoundWidget<host::Image> m_VideoImage;
    BoundWidget<host::Image> m_MoneyImage;
    BoundWidget<host::Image> m_VideoDImage;
    BoundWidget<host::Image> m_MoneyDImage;
    BoundWidget<host::GameObject> m_UseBtn;
    BoundWidget<host::GameObject> m_NoUseBtn;
    BoundWidget<host::Slider> m_Bar1Slider;
    BoundWidget<host::Slider> m_Bar2Slider;
    BoundWidget<host::Slider> m_Bar3Slider;
    BoundWidget<host::Slider> m_Bar4Slider;
    BoundWidget<host::Slider> m_Bar5Slider;
    BoundWidget<host::GameObject> m_FullLevelObj;
};

} // namespace brumbix
