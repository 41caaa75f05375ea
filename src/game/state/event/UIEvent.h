#pragma once

namespace brumbix {

// Interface notifications. Payload shapes follow each name; "at once" marks those raised with FireNow.
enum class UIEvent : int {
    None = 80000,
    LoadAssetFinish,             // none: the vehicle model has loaded
    LogicError,                  // (LogicError code)
    ShowSystemParts,             // (int system id, int part index, 0 for the system tab itself)
    ShowSkillSystem,             // none
    ClickCoinButton,             // none
    ClickGrowButton,             // none
    ClickPartButton,             // (int part id), at once
    ClickSkillButton,            // (int skill id)
    SwitchRoleSystem,            // nothing raises it
    RefreshCoinProduceSpeed,     // none
    RefreshCoinProduce,          // none
    RefreshDiamondProduce,       // none
    RefreshRole,                 // none
    RefreshRoleLevel,            // (int role id)
    RefreshRoleGrowLevel,        // (int account record id)
    RefreshRoleQualityLevel,     // (int role id)
    RefreshRoleLockStatus,       // (int role id)
    RefreshPartLevel,            // (int part id, int levels added)
    RefreshPartFullLevel,        // nothing raises it
    RefreshPartProduce,          // (int role id, int part id)
    RefreshPartUnlock,           // (int role id, int part id)
    RefreshPartUnlockProgress,   // (int role id, int part id)
    RefreshPartEquipStatus,      // (int role id, int part id)
    ClickRewardOffLine,          // (OffLineModel reward type: 0 close, 1 video, 2 diamonds)
    RoleUnlockSuccess,           // none
    RefreshArrows,               // none
    ClickRewardEveryDayReward,   // (int day claimed)
    RefreshSkillUnlock,          // (int role id, int skill id)
    RefreshSkillUnlockProgress,  // (int role id, int skill id)
    RefreshSkillLevel,           // (int skill id, int levels added)
    RefreshOffineProduce,        // (int skill id)
    RefreshOffineTime,           // (int skill id)
    RefreshCoinClickProduce,     // (int skill id, or -1)
    ClickBuyInShop,              // (int shop row id)
    RefreshShop,                 // none
    ScrollShop,                  // (UIShopWindow show parameter): the section to scroll to
    ClickRestoreInShop,          // none
    RefreshRotationSpeed,        // (float rotation speed)
    ClickSettingMusic,           // (bool on)
    ClickSettingSfx,             // (bool on)
    ClickSettingVibra,           // (bool on)
    ClickSettingShare,           // none
    ClickSettingScore,           // none
    ClickSettingPrivate,         // none
    ClickSettingSupport,         // none
    ClickSettingHelp,            // nothing raises it
    ClickSettingReset,           // none
    ClickSettingChangeLanguage,  // (LanguageType)
    RefreshSpinCount,            // none
    PlaySpin,                    // (int turntable slot won)
    DoubleValidTime,             // none
    ClickDoubleSpeedVideo,       // none
    ClickDoubleSpeedDiamond,     // (int diamond cost)
    ClickRoleRewardBtn,          // (int role id)
    GuideStart,                  // none, queued or at once
    GuideFinish,                 // none
    GuideClickTimeTravel,        // none
    GuideCloseUI,                // none, at once when a window opens
    OnlineTotalTime,             // (std::int64_t online time just added)
    EnergyNotEnough,             // none, at once
    ShowWelcome,                 // none
    GuideMaskStart,              // none, at once
    GuideMaskEnd,                // none, at once
    CloseUIGetItemWindow,        // none
    RefreshDoubleAD,             // none
    ClickGetDayTaskReward,       // (DayTaskData record, RewardType: 1 common, 2 video, 3 guide)
    RefreshDayTask,              // none, or (int task id)
    RefreshDayTaskCompleteCount, // none
    RefreshLimitGift,            // none
    CoinNotEnoughEvent,          // none
    ShowRoleUnlockAnim,          // none
    RefreshLimitGiftTime,        // none
    FlyCoinAnimation,            // (int amount, 3-component world position)
    FlyDiamondAnimation,         // (int amount, 3-component world position)
    RefreshBuyLimitGiftTime,     // none
    CameraScreen,                // (int 2 zoom window opens, 1 it closes), at once
    RefitBuyCount,               // (int refit id), at once
    RefitStatus,                 // (int refit id), at once
    ResetGame,                   // none, at once
    GetProfit,                   // (int gift id, int 1 by video, 0 free)
    GetProfit_OK,                // none
    GetEnergy,                   // (int 1 OK button, 2 video button)
    GetEnergy_OK,                // (int 1, double coins granted) or (int 2, double 0)
    UpdateEnergyTime,            // none
    UpdateThreeSpeedTime,        // none
    UpdateThreeValidTime,        // none
    TaskGuideCheck,              // none
    EventOfflineTest,            // nothing raises it
};

} // namespace brumbix
