#pragma once

#include "framework/core/event/ObjectRef.h"

#include <cstdint>

namespace brumbix {

// One rewarded-video request: who asked and its own id for what it asked for. It goes to the advert
// layer as the request's user data and comes back with each of its results.
struct AdvertParam {
    ObjectRef Sender;
    std::int32_t DataId = 0;

    void Init(ObjectRef sender, std::int32_t dataId) {
        Sender = sender;
        DataId = dataId;
    }
    void Clear() { Init(nullptr, 0); }
};

} // namespace brumbix
