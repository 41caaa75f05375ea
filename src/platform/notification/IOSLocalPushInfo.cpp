/*
 * Writes the notification's ten fields into the message table of the base class, which then
 * produces the JSON text.
 */
#include "platform/notification/IOSLocalPushInfo.h"

namespace brumbix {

std::string IOSLocalPushInfo::ToJsonString() {
    AddMessage("pushId", pushId);
    AddMessage("pushTitle", pushTitle);
    AddMessage("pushSubtitle", pushSubtitle);
    AddMessage("pushContext", pushContext);
    // Enums travel as their decimal numbers, so EPushCalendarTrigger becomes "2"; a trigger left
    // unset is sent as "0".
    AddMessage("pushTrigger", std::to_string(static_cast<int>(pushTrigger)));
    AddMessage("pushRepeat", std::to_string(static_cast<int>(pushRepeat)));
    AddMessage("pushTimeInterval", pushTimeInterval);
    AddMessage("pushWeekDay", std::to_string(static_cast<int>(pushWeekDay)));
    AddMessage("pushHour", std::to_string(pushHour));
    AddMessage("pushMinute", std::to_string(pushMinute));
    return PlatformInfoBase::ToJsonString();
}

} // namespace brumbix
