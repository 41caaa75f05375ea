#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Vector2.h"
#include "host/scene/Vector3.h"

namespace brumbix {

class GuideData;

namespace host {
class GameObject;
class Text;
} // namespace host

// The tutorial's pointing hand with its line of text, one per place around the target.
//
// Bridge: Texts [the line], ChildObjects [the hand, the text box].
class UIGuideHandBehaviour final : public UIBehaviour {
public:
    static const WidgetTable<UIGuideHandBehaviour>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void OnInit() override;

    // Remembers the step; a resume-point step keeps the last line on screen while the next one waits.
    void SetGuideData(GuideData* step);
    void ShowUI();
    void HideUI();
    void SetLocalPosition(host::Vector3 position);
    // Slides the text box sideways so that it stays within halfWidth of the guide's middle; the hand
    // itself stays at its target.
    void KeepTextInside(float halfWidth);

    GuideData* Step() const { return m_GuideData; }
    bool Shown() const;
    host::GameObject* Object() const;

private:
    GuideData* m_GuideData = nullptr;
    host::Vector2 m_TextHome;
    BoundWidget<host::Text> m_GuideText;
    BoundWidget<host::GameObject> m_HandObj;
    BoundWidget<host::GameObject> m_TextObj;
};

} // namespace brumbix
