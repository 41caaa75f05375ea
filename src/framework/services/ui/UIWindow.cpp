/*
 * Fills the logic object's pointers from its window component before InitWidget and OnInit, so
 * both hooks can use them; Destroy runs the teardown hooks.
 */
#include "framework/services/ui/UIWindow.h"

#include "framework/services/ui/VexelWindow.h"
#include "host/scene/GameObject.h"

namespace brumbix {

void UIWindow::Init(VexelWindow& window) {
    m_BaseWindow = &window;
    m_BaseBridge = &window.Bridge();
    m_WindowObject = &window.GetGameObject();
    m_Transform = &window.GetTransform();
    InitWidget();
    OnInit();
}

void UIWindow::Destroy() {
    DestroyWidget();
    OnTeardown();
}

} // namespace brumbix
