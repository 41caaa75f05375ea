#pragma once

namespace brumbix {

// Close: waiting for its trigger; Open: on offer; Finish: taken; OutTime: its time ran out.
enum class EGiftStatus : int {
    None = 0,
    Close = 1,
    Open = 2,
    Finish = 3,
    OutTime = 4,
};

} // namespace brumbix
