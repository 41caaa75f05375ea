#include "framework/services/ui/shortcuts/VexelAPI.h"

#include "host/scene/RectTransform.h"

namespace brumbix::Utility {

namespace {

bool Present(const host::RectTransform* rect) {
    return rect != nullptr && !rect->IsDestroyed();
}

} // namespace

void VexelAPI::SetFullScreen(host::RectTransform* rectTransform) {
    if (!Present(rectTransform)) {
        return;
    }
    rectTransform->SetAnchorMin({0.0f, 0.0f});
    rectTransform->SetAnchorMax({1.0f, 1.0f});
    rectTransform->SetOffsetMin({0.0f, 0.0f});
    rectTransform->SetOffsetMax({0.0f, 0.0f});
    rectTransform->SetAnchoredPosition({0.0f, 0.0f});
}

void VexelAPI::SetOutScreen(host::RectTransform* rectTransform) {
    if (!Present(rectTransform)) {
        return;
    }
    const host::RectTransform::Rect rect = rectTransform->GetRect();
    rectTransform->SetAnchorMin({0.5f, 0.5f});
    rectTransform->SetAnchorMax({0.5f, 0.5f});
    rectTransform->SetSizeDelta({rect.width, rect.height});
    rectTransform->SetAnchoredPosition({-90000.0f, 0.0f});
    rectTransform->SetLocalPosition({-90000.0f, 0.0f, 0.0f});
}

} // namespace brumbix::Utility
