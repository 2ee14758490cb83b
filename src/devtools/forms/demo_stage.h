#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Button;
class Node;
class Obj3D2UI;

/// The stage of the demonstration form: a view in the form shows a copy of `stagePrefab`, whose
/// bundle character loader stands one more character on each press of the load button, and two
/// buttons set every character there running or attacking. Below it, the template's level path
/// nodes show the player's group of five levels.
class DemoStage final : public Component {
public:
    static constexpr std::string_view kTypeName = "DemoStage";
    /// Half the height that the view shows, and how deep it sees, in world units.
    static constexpr float kViewHalfHeight = 1.5F;
    static constexpr float kViewDepth = 40;
    /// Where the stage stands before the view's camera, which looks along +z.
    static constexpr Vec3 kStagePosition{0, -0.2F, 10};

    Ref<Obj3D2UI> view;
    /// A hidden node of the template carrying the loader.
    Ref<Node> stagePrefab;
    Ref<Button> btnLoad;
    Ref<Button> btnRun;
    Ref<Button> btnAttack;
    Ref<Button> btnClose;

    /// The stage in the view; empty until the form has started.
    Ref<Node> Stage() const;

    void LoadCharacter();
    /// Sends every character on the stage to the state of that index.
    void ChangeAll(int stateIndex);

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Started() override;

private:
    void CloseForm();
};

}  // namespace plume
