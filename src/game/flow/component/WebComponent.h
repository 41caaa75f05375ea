#pragma once

#include "framework/services/web/IWebManager.h"
#include "game/flow/component/WebSignals.h"
#include "host/scene/Component.h"

namespace brumbix {

// The web module's game side: its host and its signals (the loading overlay and the net events), from
// creation to destruction. Nothing asks it to send module data, so that request does nothing.
class WebComponent final : public host::CopyableComponent<WebComponent>, public IWebManager {
public:
    void SendModuleDataMsg(int moduleType, const std::string& dataType, bool showLoading) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    WebSignals m_Signals;
};

} // namespace brumbix
