#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plume {

/// Shows the player's language's own picture of a key in the image beside it, before its first
/// frame: the sprite "ui/language/" + key + "_" + language name, at its native size. Languages
/// without pictures of their own show the English one.
class LocalizationImageByKey final : public Component {
public:
    static constexpr std::string_view kTypeName = "LocalizationImageByKey";
    static constexpr std::string_view kPictureFolder = "ui/language/";

    /// The languages that show the English picture.
    static constexpr std::array<std::string_view, 1> NoLanguagePic{""};

    std::string KeyName;

    /// The sprite's path for a language ("ui/language/title_English").
    static std::string PicturePath(std::string_view key, std::string_view language);

    void Describe(Fields& fields) override;

protected:
    void Started() override;
};

}  // namespace plume
