/*
 * Gives the network's opaque scenario ids readable names, as compile-time constants that need no
 * instance.
 */
#pragma once

#include <string_view>

namespace brumbix {

// The scenario ids registered with the advert network; one goes with each rewarded-video request.
struct TopScenario {
    // These are string_views, while TopOnManager::PlayReward takes a std::string for its custom
    // id. The language has no implicit conversion between the two, so a caller must write
    // std::string(TopScenario::OffLineReward). The ids are passed on as they stand, so one changed
    // character names another scenario.
    static constexpr std::string_view OffLineReward = "c6e02d8b9f14a7";
    static constexpr std::string_view PartTrain = "c2d7f04b8a6e95";
    static constexpr std::string_view RandBox = "b1f97c4a0e6d23";
    static constexpr std::string_view FreeDoubleSpeed = "a0f6d9c2e4b871";
    static constexpr std::string_view FreeTimeTravel = "d9e2b7c4a1f063";
    static constexpr std::string_view FreeTurntable = "e9c15a3d7b08f4";
    static constexpr std::string_view FreeGetDiamond = "d4b8a2f60c7e19";
    static constexpr std::string_view RandEnergy = "e2b64f91c07da8";
    static constexpr std::string_view EveryDayTask = "c3e81b07d9a4f2";
    static constexpr std::string_view AttainmentDouble = "d7a0c95e3b18f6";
    static constexpr std::string_view RandTripleSpeed = "a8d3e17f5c02b9";
    static constexpr std::string_view SkillLevelUp = "b5e3a78d1f90c2";
    static constexpr std::string_view LimitGift = "f3a9c6e20b5d71";
};

} // namespace brumbix
