/*
 * Stores the component and its bridge before the hooks run, so InitWidget and OnInit can already
 * use both.
 */
#include "framework/services/ui/UIBehaviour.h"

#include "framework/services/ui/VexelBehaviour.h"

namespace brumbix {

void UIBehaviour::Init(VexelBehaviour& behaviour) {
    m_BaseWindow = &behaviour;
    m_BaseBridge = &behaviour.Bridge();
    InitWidget();
    OnInit();
}

void UIBehaviour::Destroy() {
    DestroyWidget();
    OnTeardown();
}

} // namespace brumbix
