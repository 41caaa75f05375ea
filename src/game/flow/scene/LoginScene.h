#pragma once

#include "framework/services/scene/SceneBase.h"

#include <string>

namespace brumbix {

// Logs the player in, loads every saved module and routes to registering a new player or logging in.
// Entered from the launch and again after a prestige or a reset.
class LoginScene final : public SceneBase {
public:
    int Id() const override;

    void SDKLogin();
    void OnLoginReply(const std::string& reply);
    void ShowFailedTip();
    void LoadUserData();
    void LoadModuleData();

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
