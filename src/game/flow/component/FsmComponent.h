#pragma once

#include "host/scene/Component.h"

namespace brumbix {

// The state-machine module's count, seen from the start-up object.
class FsmComponent final : public host::CopyableComponent<FsmComponent> {
public:
    int Count() const;
};

} // namespace brumbix
