#pragma once

#include <cstdint>

namespace brumbix {

// The Sound-table ids of the greetings by time of day.
enum class GreetingSound : int { GoodEvening = 103, GoodMorning = 104, Hello = 105 };

// The greeting for a local time (100-ns ticks): good morning strictly between 06:00 and 09:00, good
// evening strictly between 18:00 and 22:00, hello otherwise.
GreetingSound GreetingFor(std::int64_t localTicks);

} // namespace brumbix
