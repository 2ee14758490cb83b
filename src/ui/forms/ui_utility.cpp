/*
 * Helper functions for points, sizes, text, images and stored settings, which keep nothing between
 * calls except what goes to the preferences. Point conversions meet at the screen: a world point
 * becomes pixels through one camera, then `ScreenRect` puts it into a canvas rectangle's own
 * space. Visible sizes come from the form's canvas scaler. The text functions build a new string
 * in one pass over the bytes.
 */
#include "ui/forms/ui_utility.h"

#include <algorithm>
#include <cstdint>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/utilities/scene_utility.h"
#include "ui/forms/ui_form.h"

namespace plume::CUIUtility {

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Vec3 ScreenToWorldPoint(const Camera* camera, Vec2 screenPoint, float z) {
    if (!camera) return {screenPoint.x, screenPoint.y, z};
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, z});
}

void SetGameObjectLayer(const Ref<Node>& gameObject, int layer) {
    if (!gameObject) return;
    gameObject->VisitTree([layer](Node& node) { node.SetLayer(layer); }, Search::All);
}

CUIForm* GetFormScript(const Node& node) {
    return node.GetComponentInParents<CUIForm>().Get();
}

Vec2 Screen_To_Kord_LocalPoint(const Camera* /*uiCam*/, Vec2 screenPoint, const Node& canvasTrans) {
    // The rectangle is seen through the camera of its own canvas, which is the UI camera.
    if (const std::optional<Vec2> local = ScreenRect::ToLocal(canvasTrans, screenPoint)) {
        return *local;
    }
    LOG::Error("ScreenToKordLocalPoint转换失败", true);
    return Vec2(0);
}

Vec3 Screen_To_Kord_WorldPoint(const Camera* /*uiCam*/, Vec2 screenPoint, const Node& canvasTrans) {
    if (const std::optional<Vec2> local = ScreenRect::ToLocal(canvasTrans, screenPoint)) {
        return canvasTrans.LocalToWorld({local->x, local->y, 0});
    }
    LOG::Error("ScreenToKordWorldPoint转换失败", true);
    return Vec3(0);
}

Vec3 World_To_Kord_WorldPoint(const Camera* mainCam, const Camera* uiCam, Vec3 worldPos,
                              const Node& canvasTrans) {
    // Without a main camera the canvas is not consulted at all. Otherwise the point goes from the
    // world to pixels by `mainCam`, and from pixels onto the canvas plane.
    if (!mainCam) return worldPos;
    return Screen_To_Kord_WorldPoint(uiCam, WorldToScreenPoint(mainCam, worldPos), canvasTrans);
}

Vec2 World_To_Kord_LocalPoint(const Camera* mainCam, const Camera* uiCam, Vec3 worldPos,
                              const Node& canvasTrans) {
    if (!mainCam) return {worldPos.x, worldPos.y};
    return Screen_To_Kord_LocalPoint(uiCam, WorldToScreenPoint(mainCam, worldPos), canvasTrans);
}

Vec2 GetViewSize(const CUIForm& uiform) {
    const CanvasScaler* scaler = uiform.GetCanvasScaler();
    const Vec2 reference = scaler ? scaler->referenceResolution : uiform.m_referenceResolution;
    if (!scaler || scaler->scaleMode != ScaleMode::ScaleWithScreenSize) return reference;
    // The scaler's own factor, so that the size is the one that is drawn, whatever the match.
    const Vec2 screen(Screen::Size());
    // A screen of 1500 x 3000 with factor 2 shows 750 x 1500 canvas units. A factor of zero cannot
    // be divided by, so the reference size is returned instead.
    const float factor = scaler->ScaleFor(screen);
    return factor > 0 ? screen / factor : reference;
}

Vec2 GetScale(const CUIForm& uiform) {
    return GetViewSize(uiform) / uiform.m_referenceResolution;
}

// `min` is tested first and wins if the bounds are crossed: 5 with min 10 and max 3 gives 10. A
// NaN passes through, as both comparisons fail.
float ValueInRange(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// The tolerance is absolute: 1.0 and 1.0005 match, but from 16384 on neighbouring floats lie
// further apart than 0.001, so only equal values do.
bool Approximately(float a, float b) {
    return std::abs(a - b) < c_floatEqualPrecision;
}

std::string StringReplace(std::string_view scrStr, std::span<const std::string> values) {
    std::string result;
    result.reserve(scrStr.size());
    for (std::size_t i = 0; i < scrStr.size(); ++i) {
        const char c = scrStr[i];
        // Doubled braces are taken first, so `{{0}}` becomes `{0}` and is not filled in.
        if ((c == '{' || c == '}') && i + 1 < scrStr.size() && scrStr[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = scrStr.find('}', i);
            const std::string_view inside = close == std::string_view::npos
                                                ? std::string_view()
                                                : scrStr.substr(i + 1, close - i - 1);
            // Only plain digits name a value: `{}`, `{0:F2}` and an index with no value fall
            // through and are copied as they stand.
            if (!inside.empty() && std::all_of(inside.begin(), inside.end(),
                                               [](char d) { return d >= '0' && d <= '9'; })) {
                const std::size_t index = std::stoul(std::string(inside));
                if (index < values.size()) {
                    result += values[index];
                    // Goes on after the closing brace in the source, so braces inside an inserted
                    // value are not read again.
                    i = close;
                    continue;
                }
            }
        }
        result += c;
    }
    return result;
}

namespace {

/// The code point that starts at `at`, and its length in bytes; a stray byte stands for itself.
std::pair<std::uint32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 1;
    if (byte >= 0xF0) {
        length = 4;
    } else if (byte >= 0xE0) {
        length = 3;
    } else if (byte >= 0xC0) {
        length = 2;
    }
    // A sequence cut off by the end of the text counts as one byte, so the reads below stay inside
    // `text`.
    if (at + length > text.size()) return {byte, 1};
    // The mask strips the length marks from the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
    std::uint32_t point = length == 1 ? byte : byte & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6U) | (static_cast<std::uint8_t>(text[at + i]) & 0x3FU);
    }
    return {point, length};
}

}  // namespace

std::string RemoveEmoji(std::string_view str) {
    constexpr std::uint32_t kLastControl = 0x19;
    constexpr std::uint32_t kFirstEmoji = 0x1F300;
    constexpr std::uint32_t kLastEmoji = 0x1F6FF;
    std::string result;
    for (std::size_t i = 0; i < str.size();) {
        // A tag runs to the nearest `>`, so `1<2 and 3>2` becomes `12`; a `<` with no `>` after it
        // is kept as text.
        if (str[i] == '<') {
            const std::size_t close = str.find('>', i);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        const auto [point, length] = DecodeAt(str, i);
        const bool dropped =
            point <= kLastControl || point == '|' || (point >= kFirstEmoji && point <= kLastEmoji);
        if (!dropped) result.append(str.substr(i, length));
        i += length;
    }
    return result;
}

void ResetUIScale(const Ref<Node>& target) {
    if (!target) return;
    const Vec3 scale = target->LocalScale();
    const Ref<Node> parent = target->Parent();
    // The scale is written while the node has no parent, when local and world scale are the same,
    // so the order of these three calls matters. The parent is read beforehand, as detaching loses
    // it.
    target->SetParent(nullptr, Keep::World);
    target->SetLocalScale(scale);
    target->SetParent(parent, Keep::World);
}

void ActiveChilds(const Ref<Node>& fatherRoot, bool isActive) {
    if (!fatherRoot) return;
    Utility::SetChildrenActive(fatherRoot, isActive);
}

std::array<float, 6> GetMaterailMaskPars(const Material& tarMat) {
    std::array<float, 6> pars{};
    for (std::size_t i = 0; i < pars.size(); ++i) pars[i] = tarMat.GetFloat(s_materianlParsKey[i]);
    return pars;
}

void SetMaterailMaskPars(const std::array<float, 6>& pars, Material& tarMat) {
    for (std::size_t i = 0; i < pars.size(); ++i) tarMat.SetFloat(s_materianlParsKey[i], pars[i]);
}

void SetImageSprite(const Ref<SpriteImage>& image, const Template* prefab, bool isShowSpecMatrial) {
    if (!image) return;
    if (!prefab) {
        image->SetSprite(nullptr);
        return;
    }
    const Ref<SpriteImage> source = prefab->Root().GetComponent<SpriteImage>();
    if (source) image->SetSprite(source->GetSprite());
    if (!isShowSpecMatrial) return;
    const std::shared_ptr<Material> special = source ? source->GetMaterial() : nullptr;
    if (special && special->shader && special->shader->Name() != s_ui_defaultShaderName) {
        // The image keeps the clipping of the masks above it in its new look.
        const std::array<float, 6> pars = image->GetMaterial()
                                              ? GetMaterailMaskPars(*image->GetMaterial())
                                              : std::array<float, 6>{};
        // The image gets a copy of its own, because the mask numbers written next would otherwise
        // change the template's material. They were read above, before the image's old material is
        // replaced.
        auto copy = std::make_shared<Material>(*special);
        SetMaterailMaskPars(pars, *copy);
        image->SetMaterial(std::move(copy));
    } else {
        image->SetMaterial(nullptr);
    }
}

// The colour is replaced, not mixed: grey has alpha 1, so the caller must pass the old colour,
// alpha included, to bring it back.
void SetImageGrey(const Ref<Graphic>& graphic, bool isSetGrey, Color defaultColor) {
    if (!graphic) return;
    graphic->SetColor(isSetGrey ? s_Color_Grey : defaultColor);
}

Vec2 GetFixedTextSize() {
    return Vec2(0);
}

void SetIntValueToPlayerPrefeb(std::string_view key, int value) {
    // A missing key reads as 0, so setting 0 on a new key stores nothing.
    if (GetIntValueToPlayerPrefeb(key) != value) Prefs::SetInt(key, value);
}

int GetIntValueToPlayerPrefeb(std::string_view key) {
    return Prefs::GetInt(key, 0);
}

void SetStringValueToPlayerPrefeb(std::string_view key, std::string_view value) {
    if (GetStringValueToPlayerPrefeb(key) != value) Prefs::SetString(key, value);
}

std::string GetStringValueToPlayerPrefeb(std::string_view key) {
    return Prefs::GetString(key, "");
}

}  // namespace plume::CUIUtility
