#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace plume {

/// What a shader draws; the renderer has a program for each.
enum class ShaderKind {
    /// Shapes in the scene: the key light, the sky, a highlight and shadows.
    Lit,
    /// Shapes in the scene in their colour alone.
    Unlit,
    /// Flat graphics as they are.
    Ui,
    /// Flat graphics reduced to their lightness: locked buttons, grey pictures.
    UiGrey,
    /// Flat graphics softened over a few of their pixels.
    UiBlur,
    /// A camera's picture copied to the screen with a ripple running out from a point
    /// (`Camera::postEffect`).
    Wave,
};

/// A program of the renderer under a name, as materials and templates ask for one. The names
/// are those that the game's content uses; `Find` is the one way to get a shader.
class Shader {
public:
    /// The shader of that name, shared; null if there is none. Names match with letter case.
    ///     "Standard" (lit), "Unlit/Color", "UI/Default", "UI/Default_Grey", "Unlit/UIGrayScale",
    ///     "Custom/UISimpleBlurEffect", "Framework/Kord/Obj3D2UI" (a picture that a camera drew,
    ///     its colour already multiplied by alpha, shown as it is), "Game/UI/Effect/Wave".
    static std::shared_ptr<const Shader> Find(std::string_view name);

    Shader(std::string name, ShaderKind kind) : m_name(std::move(name)), m_kind(kind) {}

    const std::string& Name() const { return m_name; }
    ShaderKind Kind() const { return m_kind; }

private:
    std::string m_name;
    ShaderKind m_kind;
};

}  // namespace plume
