#pragma once

namespace brumbix {

// Game rule notifications. Payload shapes follow each name; "at once" marks those raised with FireNow.
enum class EventID : int {
    None = 90000,
    UpdateCoinProduceSpeed, // none
    UpdatePartLevel,        // (int part id, int grow step)
    UpdateClickCoinProduce, // (int skill id, or -1 from the item model)
    UpdateRoleLevel,        // (int role id, int levels added)
    BuyRoleByCoin,          // (int role id)
    BuyRoleByDiamond,       // (int role id)
    AddItem,                // (ItemInfo, EItemSource[, bool show, true when absent])
    UpgradeSkill,           // (int skill id, int levels, float coin cost)
    RefreshPartSkillLevel,  // (int role id, int part id)
    RefreshOffineProduce,   // (int skill id)
    RefreshOffineTime,      // (int skill id)
    LoadHumanMesh,          // none
    LoadHumanMeshFinish,    // none
    ClearGameData,          // nothing raises it
    PauseGame,              // nothing raises it
    ResumeGame,             // nothing raises it
    Recharge,               // (ObjectRef payment record); at once from refits
    RechargeSuccess,        // (ObjectRef who asked, ObjectRef payment parameter record)
    PlayHumanAnim,          // (int role id, int animation number), at once
    Spin,                   // (int 2 pay diamonds, 3 by advert, 103 free count)
    GetSpinReward,          // none
    PlayInterstitialAd,     // none
    PlayAdvertStart,        // (int data id, std::string scenario id); queued or at once
    PlayAdvertFinish,       // (ObjectRef who asked, int its data id), at once; only the asker acts
    PlayAdvertClose,        // (ObjectRef who asked, int its data id)
    LogoVideoFinish,        // none
    LogoVideoDestory,       // none
    RoleAdvanced,           // (int role id), at once
    RoleAdvancedShow,       // none, at once
    RoleAdvancedFinsih,     // (int role id)
    RoleAdvancedShowFinish, // none
    RefreshOnZero,          // none: local midnight
    PartFullLevel,          // (int role id, int part id)
    SkillFullLevel,         // (int skill id, int levels added)
    BuyRefitPart,           // (int refit id), at once
    RefitPartEquip,         // (int refit id, int part id), at once
    RefitPartUnload,        // (int refit id, int part id), at once
    Task_Spin,              // none
    Task_Double,            // none
    Task_Start,             // none, at once
    Task_UnLockCarNum,      // none
    Task_UpgradeLevel,      // (int levels added)
    CheckInsertAd,          // none
};

} // namespace brumbix
