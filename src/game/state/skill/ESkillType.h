#pragma once

namespace brumbix {

// What a skill raises (the Type column of the skill table).
enum class ESkillType : int {
    None = 0,
    OffLineProduce = 1,
    OffLineTime = 2,
    ClickCoinProduce = 3,
    PartSkillLevel = 4,
};

} // namespace brumbix
