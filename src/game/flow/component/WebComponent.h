#pragma once

#include "framework/services/web/IWebManager.h"
#include "host/scene/Component.h"

namespace brumbix {

// The web module's game side. Nothing asks it to send module data, so that request does nothing.
class WebComponent final : public host::CopyableComponent<WebComponent>, public IWebManager {
public:
    void SendModuleDataMsg(int moduleType, const std::string& dataType, bool showLoading) override;

protected:
    void OnCreate() override;
};

} // namespace brumbix
