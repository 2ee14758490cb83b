#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Label;
class Node;
class SpriteImage;
struct PointerEventData;

/// A check of the loaders that developer content uses: a sprite of a built-in atlas, a sprite of
/// a bundle atlas, a text of the localization table, a number of the book-details table, and
/// background music that alternates between two clips on each click of its button. Its
/// `CloseButton` only raises "GameObjectLoad" with 20, which the bundle character loader hears;
/// the red button closes the form. A record or a picture that is missing is logged and leaves its
/// widget as it was.
class Maine final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "Maine";
    /// The localization record shown, and the book and the division of it.
    static constexpr int kTextRecord = 218;
    static constexpr int kBookRecord = 3;
    static constexpr int kDivision = 3;
    static constexpr std::string_view kFirstClip = "1.mp3";
    static constexpr std::string_view kSecondClip = "2.mp3";
    /// The volume asked of the music, which the music service ignores.
    static constexpr float kMusicVolume = 0.5F;

    void OnOpen() override;
    void OnClose() override;

    void ImageLoad();
    void AtlasLoad();
    void GameObjectLoad();
    void LoacalTextLoad();
    void IndextTextLoad();
    void BgMusicButtonOn(PointerEventData& event);
    void CloseButtonOnclicke(PointerEventData& event);
    void CloseBtnOnclicke(PointerEventData& event);

    Ref<Node> Bg;
    Ref<Node> musicButton;
    Ref<SpriteImage> loadImage;
    Ref<Label> LoacalText;
    Ref<Label> IndexText;
    Ref<SpriteImage> NewAtlas;
    Ref<Node> CloseButton;
    Ref<Node> BtnClose;
    /// Whether the first clip plays next.
    bool music = true;
};

}  // namespace plume
