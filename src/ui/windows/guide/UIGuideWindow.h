#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Handle.h"
#include "host/scene/Vector2.h"
#include "host/scene/Vector3.h"

#include <array>
#include <climits>
#include <map>

namespace brumbix {

class GuideData;
class GuideModel;
class IGuideActionFace;
class UIGuideHandBehaviour;

namespace host {
class Button;
class GameObject;
class RectTransform;
} // namespace host

// Where the hand stands around its target (the Guide table's HandPosition).
enum class EGuideHandPosition : int {
    Right = 0,
    Left = 1,
    Bottom = 2,
    Top = 3,
    BottomRight = 4,
    BottomLeft = 5,
    RightHalf = 6,
    LeftHalf = 7,
    BottomHalf = 8,
};

// The tutorial over the whole screen: it dims the screen, lifts the step's target above the dimming,
// lays a proxy button over it and points the hand at it; a tap on the proxy presses the real widget,
// records the step and chains to the next. It stays open and acts on GuideStart and GuideCloseUI.
//
// Bridge: Buttons [the proxy], ChildObjects [background, mask, root of the lifted target, the eight
// hands in the order of EGuideHandPosition without Top].
class UIGuideWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::uint32_t kFollowMs = 100;
    static constexpr std::uint32_t kWaitMs = 500;
    static constexpr std::uint32_t kResumeWaitMs = 300;

    static const WidgetTable<UIGuideWindow>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnOpen(ObjectRef userData) override;
    void OnTeardown() override;
    void OnClick(host::GameObject* clicked) override;

    // What a test or a script reads: the step shown, its hand, the object lifted.
    GuideData* CurrentStep() const { return m_CurrentGuideData; }
    UIGuideHandBehaviour* CurrentHand() const { return m_CurrentHand; }
    UIGuideHandBehaviour* Hand(EGuideHandPosition position) const;
    host::GameObject* Lifted() const { return m_IsLifted ? m_GuideScoureObj.Get() : nullptr; }
    host::Button* ProxyButton() const { return m_GuideBtn.Get(); }

    void StartGuide();
    void FinishGuide();

private:
    void ShowGuideEvent(ObjectRef sender, const GameEventArgs& e);
    void OnGuideCloseUI(ObjectRef sender, const GameEventArgs& e);
    void ExecuteGuide();
    // False when the step's window or row is not part of this build: such a step could never show.
    static bool TargetCanExist(const GuideData& step);
    void SkipStep();
    host::GameObject* GetGuideById(GuideData& step);
    void FollowTarget();
    void MoveGuideObj();
    void PutBackGuideObj();
    void OnClickGuideBtn();
    void RemoveTimer(int& timerId);
    host::Vector3 ToLocal(host::Vector3 world) const;

    GuideData* m_CurrentGuideData = nullptr;
    bool m_IsGuiding = false;
    IGuideActionFace* m_GuideCallback = nullptr;

    host::Handle<host::GameObject> m_Target;
    bool m_HasButtonRect = false;
    host::RectTransform* m_GuideTransf = nullptr;
    int m_TagetTimer = INT_MIN;
    int m_WaitTimer = INT_MIN;
    host::Vector3 m_LastPosition;
    bool m_LastPositionKnown = false;

    UIGuideHandBehaviour* m_CurrentHand = nullptr;
    std::map<EGuideHandPosition, UIGuideHandBehaviour*> m_MapHandRight;

    // The lifted target and where it came from.
    host::Handle<host::GameObject> m_GuideScoureObj;
    host::Handle<host::GameObject> m_GuideScoureParent;
    // Kept apart from the parent's handle, which reads as none once that parent is gone.
    bool m_IsLifted = false;
    host::Vector3 m_GuideScourePosition;
    int m_SiblingIndex = 0;
    struct Placement {
        host::Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    } m_GuideScourePlacement;

    BoundWidget<host::Button> m_GuideBtn;
    BoundWidget<host::GameObject> m_BgObj;
    BoundWidget<host::GameObject> m_MaskObj;
    BoundWidget<host::GameObject> m_RootObj;
    std::array<BoundWidget<host::GameObject>, 8> m_HandObjs{};
};

} // namespace brumbix
