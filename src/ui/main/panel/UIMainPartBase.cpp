#include "ui/main/panel/UIMainPartBase.h"

#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelBridge.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

namespace brumbix {

std::string UIMainPartBase::RowName(std::size_t index) {
    std::string digits = std::to_string(index);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return "Part_" + digits;
}

void UIMainPartBase::ShowUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), true);
    }
}

void UIMainPartBase::HideUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
}

void UIMainPartBase::InitWidget() {
    const VexelBridge& bridge = *BaseBridge();
    m_ContentObj = !bridge.ChildObjects.empty() ? bridge.ChildObjects[0].Get() : nullptr;
    m_ItemTemplateObj = !bridge.Templates.empty() ? bridge.Templates[0].Get() : nullptr;
    m_EmptyPrefabObj = bridge.Templates.size() > 1 ? bridge.Templates[1].Get() : nullptr;
}

void UIMainPartBase::DestroyWidget() {
    m_ContentObj = nullptr;
    m_ItemTemplateObj = nullptr;
    m_EmptyPrefabObj = nullptr;
}

void UIMainPartBase::ScrollToTop() {
    if (!Utility::HostkitAPI::Present(m_ContentObj) || m_ContentObj->GetRectTransform() == nullptr) {
        return;
    }
    host::Transform& transform = m_ContentObj->GetTransform();
    host::Vector3 position = transform.LocalPosition();
    position.y = 0.0f;
    transform.SetLocalPosition(position);
}

} // namespace brumbix
