#pragma once

namespace brumbix {

// The values of the vehicle animator's "Action" parameter.
enum class EHumanAnim : int {
    None = 0,
    Default = 1,
    Idle = 2,
    Jump = 3,
    ClickBody = 4,
    ClickHand = 5,
    Attack = 6,
    AdvanceShow = 100,
    AdvanceShowFinish = 101,
};

} // namespace brumbix
