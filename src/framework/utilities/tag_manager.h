/*
 * Holds tag and layer names as compile-time text and turns a layer name into its number. A layer's
 * number is its position in kNames, so the order of that array carries the meaning, while the
 * constants supply only the texts.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the tags and layers that nodes use.
namespace plume::TagManager {

struct Tag {
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view Respawn = "Respawn";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view EditorOnly = "EditorOnly";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view GameController = "GameController";
};

/// The layers by number; the unnamed ones are empty.
struct Layer {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view TransparentFX = "TransparentFX";
    static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
    // Unnamed slots 3, 6 and 7 still take a place in kNames; without this one, Water would move
    // from 4 to 3.
    static constexpr std::string_view Default_3 = "";
    static constexpr std::string_view Water = "Water";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view Default_6 = "";
    static constexpr std::string_view Default_7 = "";
    // An identifier cannot begin with a digit, hence the underscore; the look-up takes "3DUI"
    // without it.
    static constexpr std::string_view _3DUI = "3DUI";
    static constexpr std::string_view Hide = "Hide";
    static constexpr std::string_view UIRaw = "UIRaw";
    static constexpr std::string_view Particles = "Particles";

    // Default is 0, UI is 5 and Particles is 11. Inserting or moving an entry renumbers the ones
    // after it.
    static constexpr std::array<std::string_view, 12> kNames{
        Default,   TransparentFX, IgnoreRaycast, Default_3, Water, UI,
        Default_6, Default_7,     _3DUI,         Hide,      UIRaw, Particles};

    /// The layer's number, or -1 for a name that no layer has.
    static constexpr int NameToLayer(std::string_view name) {
        // Without this test the empty text would match the first unnamed slot and give 3.
        if (name.empty()) return -1;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (kNames[i] == name) return static_cast<int>(i);
        }
        // The match is exact, capitals and spaces included, so "ui" ends here. Test for -1 before
        // using the result as a shift or an index.
        return -1;
    }
};

}  // namespace plume::TagManager
