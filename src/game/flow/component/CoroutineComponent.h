#pragma once

#include "host/scene/Component.h"

namespace brumbix {

// Hands its own object to the coroutine module when created: the workers are made under it.
class CoroutineComponent final : public host::CopyableComponent<CoroutineComponent> {
protected:
    void OnCreate() override;
};

} // namespace brumbix
