/*
 * Names template and picture paths as compile-time constants, with no logic of its own. The views
 * point at string literals, so they stay valid for the whole run and can be copied freely.
 * Template paths carry no file extension, while the last three entries are folder prefixes.
 */
#pragma once

#include <string_view>

namespace plume {

/// Paths of templates and pictures of screens of the framework's own; nothing of the game reads
/// them.
struct ResPathDefine {
    // A bare lower-case name with no folder, unlike the entries below.
    static constexpr std::string_view Loading = "loading";
    // Lies under Prefabs/UI, not under Prefabs/UIPrefabs/Modules like the panels below.
    static constexpr std::string_view UIRoot = "Prefabs/UI/UIRoot";
    static constexpr std::string_view UIScrollGroupItem =
        "Prefabs/UIPrefabs/Modules/Base/UIScrollGroupItem";
    static constexpr std::string_view LoadingUIPanel =
        "Prefabs/UIPrefabs/Modules/LoadingUIPanel/LoadingUIPanel";
    // Shares the LoadingUIPanel folder, as do the next two panels, so a folder cannot be derived
    // from the panel's name.
    static constexpr std::string_view MatchTypeUIPanel =
        "Prefabs/UIPrefabs/Modules/LoadingUIPanel/MatchTypeUIPanel";
    static constexpr std::string_view MatchingUIPanel =
        "Prefabs/UIPrefabs/Modules/LoadingUIPanel/MatchingUIPanel";
    static constexpr std::string_view RegisterUIPanel =
        "Prefabs/UIPrefabs/Modules/LoadingUIPanel/RegisterUIPanel";
    static constexpr std::string_view CreateUserPanel =
        "Prefabs/UIPrefabs/Modules/CreateUserPanel/CreateUserPanel";
    static constexpr std::string_view MainUIPanel =
        "Prefabs/UIPrefabs/Modules/MainUIPanel/MainUIPanel";
    static constexpr std::string_view GameMenuUIPanel =
        "Prefabs/UIPrefabs/Modules/MainUIPanel/GameMenuUIPanel";
    static constexpr std::string_view HeroControlPanel =
        "Prefabs/UIPrefabs/Modules/HeroControlPanel/HeroControlPanel";
    // The last part is HeroDisplayGameObject, which matches neither the constant nor its folder.
    static constexpr std::string_view HeroDisplayPrefab =
        "Prefabs/UIPrefabs/Modules/HeroDisplay/HeroDisplayGameObject";
    static constexpr std::string_view HeroSelectUIPanel =
        "Prefabs/UIPrefabs/Modules/HeroSelectUIPanel/HeroSelectUIPanel";
    static constexpr std::string_view HeroCollectUIPanel =
        "Prefabs/UIPrefabs/Modules/HeroCollectUIPanel/HeroCollectUIPanel";
    // Kept in the folder of HeroCollectUIPanel, not in one of its own.
    static constexpr std::string_view HeroDetailUIPanel =
        "Prefabs/UIPrefabs/Modules/HeroCollectUIPanel/HeroDetailUIPanel";
    static constexpr std::string_view BattleSettlementUIPanel =
        "Prefabs/UIPrefabs/Modules/BattleSettlementUIPanel/BattleSettlementUIPanel";
    static constexpr std::string_view MallUIPanel =
        "Prefabs/UIPrefabs/Modules/MallUIPanel/MallUIPanel";
    static constexpr std::string_view HeroHPBar = "Prefabs/UIPrefabs/Modules/HeroHPBar/HeroHPBar";
    static constexpr std::string_view GameTipsUIPanel =
        "Prefabs/UIPrefabs/Modules/Base/GameTipsUIPanel";
    static constexpr std::string_view AlertUIPanel = "Prefabs/UIPrefabs/Modules/Base/AlertUIPanel";
    // Ends in a slash, so a file name is appended directly, as with the two below; the folder here
    // is UITexture, while those use UITextures.
    static constexpr std::string_view SkillIconPath = "Textures/UITexture/Battle/Skill/";
    static constexpr std::string_view HeroHeadTexture = "Textures/UITextures/RoleHead/";
    static constexpr std::string_view MallItemTexture = "Textures/UITextures/MallUIPanel/";
};

}  // namespace plume
