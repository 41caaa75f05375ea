#pragma once

#include "framework/services/scene/SceneBase.h"

namespace brumbix {

// The first scene: starts the procedure machine at the launch procedure.
class LaunchScene final : public SceneBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
