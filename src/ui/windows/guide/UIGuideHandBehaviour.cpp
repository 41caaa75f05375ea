/*
 * Drives one guide hand: its visibility, its line of text and its place. OnInit hides it and
 * records where the text box rests; SetGuideData then hands it a step, ShowUI displays that step's
 * line, and HideUI lets go of the step. Steps that finish at the resume point are treated apart,
 * so that their text survives from one to the next.
 */
#include "ui/windows/guide/UIGuideHandBehaviour.h"

#include "framework/services/ui/VexelBehaviour.h"
#include "game/state/guide/GuideData.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Transform.h"
#include "host/ui/Text.h"
#include "ui/main/widget/TextExtend.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIGuideHandBehaviour);

const WidgetTable<UIGuideHandBehaviour>& UIGuideHandBehaviour::Widgets() {
    using W = WidgetTable<UIGuideHandBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIGuideHandBehaviour::m_GuideText>(0),
        W::Bind<BridgeList::ChildObjects, &UIGuideHandBehaviour::m_HandObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIGuideHandBehaviour::m_TextObj>(1),
    };
    return table;
}

host::GameObject* UIGuideHandBehaviour::Object() const {
    return BaseWindow() != nullptr ? &BaseWindow()->GetGameObject() : nullptr;
}

// Looks at the hand's own active flag, not at its parents', so it can be true under a hidden
// window.
bool UIGuideHandBehaviour::Shown() const {
    const host::GameObject* object = Object();
    return object != nullptr && object->ActiveSelf();
}

void UIGuideHandBehaviour::OnInit() {
    if (const host::GameObject* text = m_TextObj.Get();
        text != nullptr && text->GetRectTransform() != nullptr) {
        // KeepTextInside starts from this resting place each time, so earlier shifts never add up.
        m_TextHome = text->GetRectTransform()->AnchoredPosition();
    }
    if (host::GameObject* object = Object()) {
        object->SetActive(false);
    }
}

void UIGuideHandBehaviour::SetGuideData(GuideData* step) {
    if (step == nullptr) {
        return;
    }
    m_GuideData = step;
    const host::Text* text = m_GuideText.Get();
    // The hand shows at once only if an earlier line is still there to read; otherwise it stays
    // hidden until ShowUI.
    const bool keep =
        step->FinishEvent() == GuideData::kResumePoint && text != nullptr && !text->GetText().empty();
    if (host::GameObject* object = Object()) {
        object->SetActive(keep);
    }
}

void UIGuideHandBehaviour::ShowUI() {
    if (m_GuideData == nullptr) {
        return;
    }
    if (host::GameObject* object = Object()) {
        object->SetActive(true);
    }
    TextExtend::SetLanguage(m_GuideText.Get(), m_GuideData->GetGuideText());
}

void UIGuideHandBehaviour::HideUI() {
    if (host::GameObject* object = Object()) {
        object->SetActive(false);
    }
    // Must run before m_GuideData is cleared, because the step decides whether the line is wiped
    // or left for the next resume-point step.
    if (host::Text* text = m_GuideText.Get();
        text != nullptr &&
        (m_GuideData == nullptr || m_GuideData->FinishEvent() != GuideData::kResumePoint)) {
        text->SetText("");
    }
    m_GuideData = nullptr;
}

void UIGuideHandBehaviour::SetLocalPosition(host::Vector3 position) {
    if (host::GameObject* object = Object()) {
        object->GetTransform().SetLocalPosition(position);
    }
}

void UIGuideHandBehaviour::KeepTextInside(float halfWidth) {
    host::GameObject* object = Object();
    host::GameObject* text = m_TextObj.Get();
    host::RectTransform* rect = text != nullptr ? text->GetRectTransform() : nullptr;
    if (object == nullptr || rect == nullptr) {
        return;
    }
    // The hand's own rectangle is empty, so the box's anchored position is its place from the hand.
    const float at = object->GetTransform().LocalPosition().x;
    const float half = rect->SizeDelta().x * 0.5f;
    float x = m_TextHome.x;
    // With the hand at 300, the box resting at 40, half its width 100 and a limit of 360, the
    // right edge would be at 440, so x becomes 360 - 100 - 300 = -40.
    if (at + x + half > halfWidth) {
        x = halfWidth - half - at;
    }
    // Checked second, so a box wider than the whole range lines up with the left limit and runs
    // over on the right.
    if (at + x - half < -halfWidth) {
        x = -halfWidth + half - at;
    }
    const host::Vector2 place{x, m_TextHome.y};
    rect->SetAnchoredPosition(place);
    rect->SetLaidOutPosition(place);
    // The transform gets the same x and y as the rectangle and keeps its own depth.
    const host::Vector3 local = text->GetTransform().LocalPosition();
    text->GetTransform().SetLocalPosition({place.x, place.y, local.z});
}

} // namespace brumbix
