/*
 * Supplies asset names and path patterns as compile-time string views, so nothing has to be set up
 * before use. Entries with {0} or {1} are patterns to be filled in first. The forms differ:
 * prefabs and atlases carry a folder and an extension, the scene has a folder but no extension,
 * and the backgrounds and skeleton meshes are bare names.
 */
#pragma once

#include <array>
#include <string_view>

namespace brumbix {

// Asset paths and path patterns of the game.
class AssetDefine final {
public:
    AssetDefine() = delete;

    static constexpr std::string_view LogoGameBG = "gamebgLogo";
    static constexpr std::string_view MainGameBG = "gamebgMain";
    static constexpr std::string_view AtlasPath = "Atlas/{0}.spriteatlas";
    // Takes the folder first, then the prefab: "a" and "b" give "Prefab/Model/a/b.prefab".
    static constexpr std::string_view RolePartPath = "Prefab/Model/{0}/{1}.prefab";
    // Equals AtlasPath filled with "SkillAtlas", so a change of the atlas folder has to be made in
    // both.
    static constexpr std::string_view SkillAtlasPath = "Atlas/SkillAtlas.spriteatlas";
    static constexpr std::string_view GameScenePath = "Scene/Game";
    static constexpr std::string_view KolvarPath = "Entity/Car/{0}.prefab";
    static constexpr std::string_view PartClickFX = "Prefab/FX/Down_ef01.prefab";
    static constexpr std::string_view RoleComposeFX = "Prefab/FX/eff_hecheng01.prefab";
    static constexpr std::string_view ClickPowerFX = "Prefab/FX/FX_Clickpower.prefab";
    static constexpr std::string_view DeviceModelConfig = "Config/DeviceModelConfig.asset";
    static constexpr std::string_view PartPath = "Entity/Part/{0}.prefab";
    // The mech skeleton meshes, in this order.
    static constexpr std::array<std::string_view, 15> RoleSelectionPath = {
        "mach_skeleton_arm_black_000_LOD0",    "mach_skeleton_arm_coppery_000_LOD0",
        "mach_skeleton_arm_gray_000_LOD0",     "mach_skeleton_arm_silvery_000_LOD0",
        "mach_skeleton_foot_black_000_LOD0",   "mach_skeleton_foot_coppery_000_LOD0",
        "mach_skeleton_foot_gray_000_LOD0",    "mach_skeleton_foot_red_000_LOD0",
        "mach_skeleton_foot_silvery_000_LOD0", "mach_skeleton_hand_black_000_LOD0",
        "mach_skeleton_leg_black_000_LOD0",    "mach_skeleton_leg_coppery_000_LOD0",
        "mach_skeleton_leg_gray_000_LOD0",     "mach_skeleton_leg_kolvarcolour_000_LOD0",
        "mach_skeleton_leg_silvery_000_LOD0",
    };
};

} // namespace brumbix
