#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace plume {

class Camera;
class CUIForm;
class Graphic;
class Material;
class SpriteImage;
class Template;

/// Helpers of the UI: layers over a tree, conversions between world, screen and canvas points,
/// a form's visible size, searches, and small image, text and preference helpers. Screen points
/// are pixels from the lower left. Main thread only.
namespace CUIUtility {

/// The layer of hidden things.
inline constexpr int c_hideLayer = 31;
/// The layer that the UI camera draws.
inline constexpr int c_uiLayer = 5;
inline constexpr int c_defaultLayer = 0;
/// The layer of a shown form's related scenes.
inline constexpr int c_UIBottomBg = 18;
inline constexpr int c_formBaseWidth = 960;
inline constexpr int c_formBaseHeight = 640;
/// The tolerance of `Approximately`.
inline constexpr float c_floatEqualPrecision = 0.001F;
/// What `SetImageGrey` tints with.
inline constexpr Color s_Color_Grey{80.0F / 255, 80.0F / 255, 80.0F / 255, 1};
/// The numbers of a material by which a mask above a graphic clips it, in this order.
inline constexpr std::array<std::string_view, 6> s_materianlParsKey{
    "_StencilComp",      "_Stencil",         "_StencilOp",
    "_StencilWriteMask", "_StencilReadMask", "_ColorMask"};
/// The shader of a plain sprite, whose material an image need not copy.
inline constexpr std::string_view s_ui_defaultShaderName = "Sprites/Default";

/// The camera's screen point of a world point; with none, the world point's x and y.
Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);
/// With no camera, (x, y, z); otherwise the camera's world point at that distance.
Vec3 ScreenToWorldPoint(const Camera* camera, Vec2 screenPoint, float z);

/// Sets the layer of the node and of everything below it, inactive nodes too.
void SetGameObjectLayer(const Ref<Node>& gameObject, int layer);

/// Appends to `components`, from `count` on, the first component `T` of the node and then of
/// each node below it, depth first, inactive ones too; `count` grows by as many. The array must
/// have room for them all.
template <class T>
void GetComponentsInChildren(Node& node, std::span<Ref<T>> components, int& count) {
    if (Ref<T> found = node.GetComponent<T>())
        components[static_cast<std::size_t>(count++)] = found;
    for (int i = 0; i < node.ChildCount(); ++i) {
        GetComponentsInChildren(node.Child(i), components, count);
    }
}

/// The node's own component, or the first below it, depth first; none for no node.
template <class T>
Ref<T> GetComponentInChildren(const Ref<Node>& node) {
    return node ? node->GetComponentInChildren<T>(Search::All) : Ref<T>();
}

/// The form on the node or the nearest above it.
CUIForm* GetFormScript(const Node& node);

/// The screen point in the local space of the rectangle, as drawn; (0, 0), logged, where the
/// rectangle is seen edge on.
Vec2 Screen_To_Kord_LocalPoint(const Camera* uiCam, Vec2 screenPoint, const Node& canvasTrans);
/// The world point on the rectangle's plane under the screen point; zero, logged, likewise.
Vec3 Screen_To_Kord_WorldPoint(const Camera* uiCam, Vec2 screenPoint, const Node& canvasTrans);
/// A point of the game's world, as the main camera shows it, on the canvas. With no main camera
/// the point is taken as it is.
Vec3 World_To_Kord_WorldPoint(const Camera* mainCam, const Camera* uiCam, Vec3 worldPos,
                              const Node& canvasTrans);
Vec2 World_To_Kord_LocalPoint(const Camera* mainCam, const Camera* uiCam, Vec3 worldPos,
                              const Node& canvasTrans);

/// The part of the screen that the form shows, in its canvas units, as its scaler fits the
/// reference resolution to the screen.
Vec2 GetViewSize(const CUIForm& uiform);
/// `GetViewSize` over the form's reference resolution.
Vec2 GetScale(const CUIForm& uiform);

float ValueInRange(float value, float min, float max);
bool Approximately(float a, float b);
/// Composite formatting: "{0}", "{1}" and so on take the values, "{{" and "}}" are braces.
std::string StringReplace(std::string_view scrStr, std::span<const std::string> values);
/// The text without control characters up to U+0019, the emoji from U+1F300 to U+1F6FF, "|"
/// and anything between angle brackets.
std::string RemoveEmoji(std::string_view str);

/// Detaches the node and puts it back, each time keeping its world placement, with its local
/// scale as it was.
void ResetUIScale(const Ref<Node>& target);
/// Switches each direct child.
void ActiveChilds(const Ref<Node>& fatherRoot, bool isActive);

/// The material's mask numbers, in the order of `s_materianlParsKey`.
std::array<float, 6> GetMaterailMaskPars(const Material& tarMat);
void SetMaterailMaskPars(const std::array<float, 6>& pars, Material& tarMat);

/// The image shows the sprite of the template's root image; none for no template. With
/// `isShowSpecMatrial` it also takes a copy of that image's material, keeping its own mask
/// numbers, unless the material is a plain sprite's; then it has none.
void SetImageSprite(const Ref<SpriteImage>& image, const Template* prefab,
                    bool isShowSpecMatrial = false);
/// Tints the graphic grey, or back to the colour given.
void SetImageGrey(const Ref<Graphic>& graphic, bool isSetGrey, Color defaultColor = kWhite);
/// Always (0, 0).
Vec2 GetFixedTextSize();

/// Stores the integer only when it differs from what is stored; missing counts as 0.
void SetIntValueToPlayerPrefeb(std::string_view key, int value);
int GetIntValueToPlayerPrefeb(std::string_view key);
/// Stores the text only when it differs from what is stored; missing counts as empty.
void SetStringValueToPlayerPrefeb(std::string_view key, std::string_view value);
std::string GetStringValueToPlayerPrefeb(std::string_view key);

}  // namespace CUIUtility

}  // namespace plume
