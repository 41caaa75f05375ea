#pragma once

#include "framework/core/event/ObjectRef.h"

#include <optional>
#include <string>

namespace brumbix {

// The analytics "source" of a rewarded video: named by the class of the part that asked for it.
struct AdvertSourceLabel {
    // The label of a video request record (AdvertParam) with a sender; none for any other user data.
    static std::optional<std::string> Of(ObjectRef userData);
    // Hands Of to the analytics service.
    static void Install();
};

} // namespace brumbix
