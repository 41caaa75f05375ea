/*
 * Numbers the game's procedures as compile-time integers, grouped by hundreds; the values are all
 * distinct, and a new one must differ from them if an id is to name one procedure.
 */
#pragma once

namespace brumbix {

// The ids of the game's procedures.
class ProcedureDefine final {
public:
    ProcedureDefine() = delete;

    static constexpr int Launch = 10000;
    static constexpr int CheckAppVersion = 10001;
    static constexpr int InitTable = 10200;
    static constexpr int LoadAsset = 10201;
    static constexpr int Default = 10202;
    static constexpr int Register = 10300;
    static constexpr int Login = 10301;
    static constexpr int LoadModuleData = 10302;
    static constexpr int HallMain = 10400;
    static constexpr int OffLineReward = 10401;
    static constexpr int EveryDayReward = 10402;
    static constexpr int ClearGameData = 10403;
};

} // namespace brumbix
