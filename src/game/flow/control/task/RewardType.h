#pragma once

namespace brumbix {

// How a task's reward is claimed: plain, twice after a rewarded video, or twice for the tutorial.
enum class RewardType : int { Type_Common = 1, Type_Video = 2, Type_Guide = 3 };

} // namespace brumbix
