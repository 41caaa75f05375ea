#pragma once

namespace brumbix {

// The outcome of a rewarded video, passed to the caller's callback. LoadSuccess and Cancle are never sent.
enum class eADRewardResult : int {
    eADR_InitFailure = 0,
    eADR_LoadFailure = 1,
    eADR_LoadSuccess = 2,
    eADR_Given = 3,
    eADR_Abandon = 4,
    eADR_Close = 5,
    eADR_Cancle = 6,
};

} // namespace brumbix
