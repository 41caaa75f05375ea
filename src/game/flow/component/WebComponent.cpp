/*
 * Registers the component and its signals with the web module on creation, and withdraws the
 * signals on destruction.
 */
#include "game/flow/component/WebComponent.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/web/WebManager.h"
#include "host/scene/ComponentRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(WebComponent);

void WebComponent::OnCreate() {
    GameEntry::Web().Initialize(this);
    GameEntry::Web().SetSignals(&m_Signals);
}

void WebComponent::OnDestroy() {
    // Clears the pointer only while it is still this component's own, so signals installed by
    // another owner stay in place.
    if (GameEntry::Exists() && GameEntry::Web().Signals() == &m_Signals) {
        GameEntry::Web().SetSignals(nullptr);
    }
}

void WebComponent::SendModuleDataMsg(int, const std::string&, bool) {}

} // namespace brumbix
