#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

class DayTaskData;
class GameEventArgs;

namespace host {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

// One task row: name, reward, progress, and the button its state asks for (claim and claim twice by
// video, go to where the task is done, or a plain one while it is not done).
//
// Bridge: Texts [name, reward, progress], Images [reward icon], Buttons [not done, go to, claim, video],
// Sliders [progress], ChildObjects [claim group].
class UIDayTaskItemBehaviour final : public UIBehaviour, public IPointClick {
public:
    static constexpr const char* kClassName = "UIDayTaskItemBehaviour";

    static const WidgetTable<UIDayTaskItemBehaviour>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void Show(DayTaskData* task);
    void RegisterGuide();
    void OnRefresh(ObjectRef sender, const GameEventArgs& e);

    DayTaskData* Data() const { return data; }

private:
    DayTaskData* data = nullptr;

    BoundWidget<host::Text> m_NameText;
    BoundWidget<host::Text> m_RewardText;
    BoundWidget<host::Text> m_ProgressText;
    BoundWidget<host::Image> m_RewardImage;
    BoundWidget<host::Button> m_UnComplicatedBtn;
    BoundWidget<host::Button> m_GotoBtn;
    BoundWidget<host::Button> m_GetBtn;
    BoundWidget<host::Button> m_VideoBtn;
    BoundWidget<host::Slider> m_ProgressSlider;
    BoundWidget<host::GameObject> m_RewardObj;
};

} // namespace brumbix
