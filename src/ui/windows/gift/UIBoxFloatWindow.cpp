/*
 * Runs an endless loop of floats on one kept tween. Begin hides the box, picks a path and sets the
 * delay; OnStart shows the box when the movement begins, and OnComplete calls Begin again. A tap
 * breaks the loop, closes the window and opens UIBoxWindow with a random package; that window
 * opens this one again when it is closed.
 */
#include "ui/windows/gift/UIBoxFloatWindow.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "game/flow/sound/SoundDefine.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/PackageTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "ui/main/window/UIInfo.h"

#include <vector>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIBoxFloatWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

} // namespace

const WidgetTable<UIBoxFloatWindow>& UIBoxFloatWindow::Widgets() {
    using W = WidgetTable<UIBoxFloatWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UIBoxFloatWindow::m_BoxBtn>(0),
        W::Bind<BridgeList::ChildObjects, &UIBoxFloatWindow::m_RectObj>(0),
        W::Bind<BridgeList::CanvasGroups, &UIBoxFloatWindow::m_RootAlpha>(0),
    };
    return table;
}

void UIBoxFloatWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIBoxFloatWindow::DestroyWidget() {
    // The tween's callbacks hold a plain this, so it must be killed before the window goes away.
    if (host::Tween* running = tween.Get()) {
        running->Kill();
    }
    tween.Reset();
    Widgets().ResetAll(*this);
}

void UIBoxFloatWindow::OnInit() {
    TakeArea();
    // A zero or negative table value falls back to the default: 25 gives a delay of 25, 0 gives
    // 10. The 10 in kDefineDelay is the key being looked up, not a time.
    const float configured = GameEntry::Table().Define().GetFloat(kDefineDelay);
    delay = configured > 0.0f ? configured : kDefaultDelay;
}

void UIBoxFloatWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    Begin();
}

host::Tween* UIBoxFloatWindow::CurrentTween() const {
    host::Tween* running = tween.Get();
    return running != nullptr && running->IsActive() ? running : nullptr;
}

void UIBoxFloatWindow::Begin() {
    host::CanvasGroup* root = m_RootAlpha.Get();
    if (root == nullptr) {
        return;
    }
    // Untouchable as well as invisible, or a tap during the delay would land on a box nobody sees.
    root->SetAlpha(0.0f);
    root->SetBlocksRaycasts(false);
    const std::array<host::Vector3, 2> points = RandomWPS();
    // The usual case after the first float: OnComplete leads back here, and the kept tween takes
    // new points and the delay. Its ease and callbacks were set when it was made and aren't set
    // again.
    if (host::PathTween* again = tween.Get(); again != nullptr && again->IsActive()) {
        again->Repath(points);
        again->SetDelay(delay);
        again->Restart();
        return;
    }
    host::PathTween& path = GameEntry::Host().Tweens().Path(
        root->GetGameObject().GetTransform(), std::vector<host::Vector3>(points.begin(), points.end()),
        kFloatSeconds);
    path.SetDelay(delay);
    path.SetEase(host::Ease::Linear);
    // Without this the tween would be gone after its first run, and Begin couldn't restart it.
    path.SetAutoKill(false);
    path.OnStart([this] { OnStart(); });
    path.OnComplete([this] { OnComplete(); });
    tween = host::Handle<host::PathTween>(&path);
}

void UIBoxFloatWindow::TakeArea() {
    const host::GameObject* area = m_RectObj.Get();
    if (const host::RectTransform* rect = area != nullptr ? area->GetRectTransform() : nullptr) {
        rectT = rect->GetRect();
    }
}

std::array<host::Vector3, 2> UIBoxFloatWindow::RandomWPS() {
    if (rectT.width <= 0.0f || rectT.height <= 0.0f) {
        // Laid out after the window was made: the area has its size by the first float.
        TakeArea();
    }
    std::uniform_real_distribution<float> across(-1.0f, 1.0f);
    std::uniform_real_distribution<float> down(-1.0f, 0.0f);
    std::array<host::Vector3, 2> points{};
    const host::GameObject* area = m_RectObj.Get();
    for (host::Vector3& point : points) {
        // For an area 400 wide and 200 high, draws of 0.5 and -0.25 give x = 200 * 0.5 = 100 and y
        // = 200 * -0.25 = -50, before the change to world space. The braces fix the order of the
        // draws, x before y.
        const host::Vector3 local{rectT.width * 0.5f * across(m_Random), rectT.height * down(m_Random), 1.0f};
        point = area != nullptr ? area->GetTransform().TransformPoint(local) : local;
    }
    return points;
}

void UIBoxFloatWindow::OnStart() {
    if (host::CanvasGroup* root = m_RootAlpha.Get()) {
        root->SetAlpha(1.0f);
        root->SetBlocksRaycasts(true);
    }
}

void UIBoxFloatWindow::OnComplete() {
    Begin();
}

void UIBoxFloatWindow::OnClickBoxBtn() {
    if (host::Tween* running = CurrentTween()) {
        // Completing starts the next float; that one goes too, so nothing is left drifting.
        running->Complete();
        // Read again, since Begin may have stored a new tween during Complete.
        if (host::Tween* next = tween.Get()) {
            next->Kill();
        }
        tween.Reset();
    }
    const Tab_Package* package = GameEntry::Table().Package().Random();
    GameEntry::UI().CloseWindowInstance(this);
    GameEntry::UI().OpenWindow(UIInfo::UIBoxWindow, ObjectRef(package), nullptr);
    SoundManagerExtend::PlaySound(GameEntry::Sound(), SoundDefine::ClickRandomGift);
}

void UIBoxFloatWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_BoxBtn, clicked)) {
        OnClickBoxBtn();
    }
}

} // namespace brumbix
