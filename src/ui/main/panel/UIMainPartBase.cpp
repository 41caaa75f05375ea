/*
 * Holds what the list panels share: binding the content, row template and spacer, switching the
 * panel's object on and off, and scrolling the content. The widgets have to be bound before a
 * derived panel calls CreateRows, because the rows are copied from them. DestroyWidget clears the
 * same table that InitWidget filled.
 */
#include "ui/main/panel/UIMainPartBase.h"

#include "framework/services/ui/VexelBehaviour.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

namespace brumbix {

std::string UIMainPartBase::RowName(std::size_t index) {
    std::string digits = std::to_string(index);
    // Only a single digit is padded: 7 gives Part_07, while 12 and 123 give Part_12 and Part_123.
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

const WidgetTable<UIMainPartBase>& UIMainPartBase::Widgets() {
    using W = WidgetTable<UIMainPartBase>;
    static const W table{
        W::Bind<BridgeList::ChildObjects, &UIMainPartBase::m_ContentObj>(0),
        W::Bind<BridgeList::Templates, &UIMainPartBase::m_ItemTemplateObj>(0),
        W::Bind<BridgeList::Templates, &UIMainPartBase::m_EmptyPrefabObj>(1),
    };
    return table;
}

void UIMainPartBase::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIMainPartBase::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIMainPartBase::ScrollToTop() {
    if (!Utility::HostkitAPI::Present(m_ContentObj) || m_ContentObj->GetRectTransform() == nullptr) {
        return;
    }
    // Only y is changed; x and z keep their values.
    host::Transform& transform = m_ContentObj->GetTransform();
    host::Vector3 position = transform.LocalPosition();
    position.y = 0.0f;
    transform.SetLocalPosition(position);
}

} // namespace brumbix
