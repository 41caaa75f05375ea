#pragma once

#include "platform/bridge/PlatformInfoBase.h"

#include <string>

namespace brumbix {

enum class ELocalPushTriggerType : int { EPushTimeIntervalTrigger = 1, EPushCalendarTrigger = 2 };
enum class ELocalPushRepeat : int { EPushUnRepeat = 0, EPushRepeat = 1 };
enum class ELocalPushWeekDay : int {
    EPushSunday = 1,
    EPushMonday = 2,
    EPushTuesday = 3,
    EPushWednesday = 4,
    EPushThursday = 5,
    EPushFriday = 6,
    EPushSaturday = 7,
};

// A local notification request in the JSON form of the native channel: its ten keys, then the base keys.
class IOSLocalPushInfo final : public PlatformInfoBase {
public:
    std::string ToJsonString() override;

    std::string pushId;
    std::string pushTitle;
    std::string pushSubtitle;
    std::string pushContext;
    ELocalPushTriggerType pushTrigger{};
    ELocalPushRepeat pushRepeat{};
    std::string pushTimeInterval;
    ELocalPushWeekDay pushWeekDay{};
    int pushHour = 0;
    int pushMinute = 0;
};

} // namespace brumbix
