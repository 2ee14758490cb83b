#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Camera;
class Material;
class RawImage;
class Texture;

enum enUI3DType { eNone3D = 0, eParticle = 1 };

/// Shows a 3D object inside the UI: a copy of it stands far from the game's scene under a camera
/// of its own, on the layer "3DUI", and the raw image beside this component shows what that
/// camera draws. Each view in a run stands in a place of its own, 1000 units from the last.
class Obj3D2UI final : public Component {
public:
    static constexpr std::string_view kTypeName = "Obj3D2UI";
    /// The layer that the view's camera draws.
    static constexpr std::string_view layer = "3DUI";

    /// The texture's size, in pixels.
    Vec2 pixel{512, 512};

    RawImage* uiImage() const { return mRawImage.Get(); }
    const Ref<Node>& renderObj() const { return mRenderObj; }
    Camera* camera() const { return mCam.Get(); }
    const Ref<Node>& root() const { return mRootObj; }
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }

    /// Makes the texture, the root and its camera, once.
    void Init();
    /// Shows a copy of `prefab` at `pos` before a camera of half-height `ui3dCamSize` that sees
    /// `ui3dCamFar` deep; particles are shown through the particle view's material. No prefab
    /// leaves the view empty.
    void SetData(const Node* prefab, float ui3dCamSize, float ui3dCamFar, Vec3 pos,
                 int type = eNone3D);
    Ref<Node> CreateRenderObj(const Node* prefab, float ui3dCamSize, float ui3dCamFar, Vec3 pos);

    /// The node "3DUIRoot" that holds every view, made when missing.
    static Ref<Node> Get3DUIRoot();
    /// The place of the next view.
    static Vec3 Get3d2UIObjPos();
    /// Views placed so far in the run.
    static int SequenceId() { return seqID; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    static inline int seqID = 0;

    Ref<Camera> mCam;
    Ref<Node> mRootObj;
    Ref<Node> mRenderObj;
    Ref<RawImage> mRawImage;
    std::shared_ptr<Texture> m_Texture;
    std::shared_ptr<Material> m_mat;
};

}  // namespace plume
