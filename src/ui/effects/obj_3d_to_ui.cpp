/*
 * Renders a copied object into a texture that a raw image shows. SetData drives it: Init prepares
 * the texture, the root node and its camera, then the old copy is destroyed and CreateRenderObj
 * puts a new one under the root. The root hangs under a shared scene node, not under this
 * component's node, so enabling, disabling and destroying are passed on to it explicitly.
 */
#include "ui/effects/obj_3d_to_ui.h"

#include "engine/canvas/raw_image.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utilities/tag_manager.h"

namespace plume {

namespace {

constexpr float kViewSpacing = 1000;
constexpr std::string_view kRootName = "3DUIRoot";
constexpr Vec3 kFirstViewOrigin{20000, 20000, 0};

}  // namespace

void Obj3D2UI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("pixel", pixel);
}

Ref<Node> Obj3D2UI::Get3DUIRoot() {
    if (Ref<Node> found = Scene::Instance().FindByName(kRootName)) return found;
    return Node::Create(std::string(kRootName));
}

Vec3 Obj3D2UI::Get3d2UIObjPos() {
    // Counted up before use, so the first view stands at x 21000 and the second at 22000. A number
    // is not given back when its view is destroyed.
    ++seqID;
    return kFirstViewOrigin + Vec3(static_cast<float>(seqID) * kViewSpacing, 0, 0);
}

void Obj3D2UI::Init() {
    if (mRawImage) return;
    mRawImage = GetNode().GetComponent<RawImage>();
    m_Texture = Texture::MakeRenderTarget(IVec2(pixel));
    if (mRawImage) mRawImage->SetTexture(m_Texture);

    mRootObj = Node::Create("GameObject3d2UI");
    mRootObj->SetParent(Get3DUIRoot());
    mRootObj->SetPosition(Get3d2UIObjPos());
    mCam = mRootObj->AddComponent<Camera>();
    mCam->clear = CameraClear::Color;
    mCam->clearColor = Color{0, 0, 0, 0};
    mCam->projection = Projection::Orthographic;
    mCam->targetTexture = m_Texture;
    // The camera draws this one layer, which is why CreateRenderObj moves every node of the copy
    // onto it.
    mCam->cullingMask = MaskOf(TagManager::Layer::NameToLayer(layer));
}

void Obj3D2UI::SetData(const Node* prefab, float ui3dCamSize, float ui3dCamFar, Vec3 pos,
                       int type) {
    Init();
    if (mRawImage) {
        if (type == eParticle) {
            m_mat = Material::WithShader("Framework/Kord/Obj3D2UI");
            mRawImage->SetMaterial(m_mat);
        } else {
            mRawImage->SetMaterial(nullptr);
        }
    }
    if (mRenderObj) mRenderObj->Destroy();
    mRenderObj = CreateRenderObj(prefab, ui3dCamSize, ui3dCamFar, pos);
}

Ref<Node> Obj3D2UI::CreateRenderObj(const Node* prefab, float ui3dCamSize, float ui3dCamFar,
                                    Vec3 pos) {
    if (!prefab) return {};
    Ref<Node> copy = prefab->Clone();
    copy->SetParent(mRootObj, Keep::World);
    mRootObj->SetName(copy->Name());
    // Replaces the position that the change of parent left, so `pos` is relative to the root,
    // where the camera stands.
    copy->SetLocalPosition(pos);
    mCam->orthographicSize = ui3dCamSize;
    mCam->farClip = ui3dCamFar;
    const int viewLayer = TagManager::Layer::NameToLayer(layer);
    copy->VisitTree([viewLayer](Node& node) { node.SetLayer(viewLayer); });
    copy->SetActive(true);
    return copy;
}

void Obj3D2UI::Enabled() {
    if (mRootObj) mRootObj->SetActive(true);
}

void Obj3D2UI::Disabled() {
    if (mRootObj) mRootObj->SetActive(false);
}

void Obj3D2UI::Destroyed() {
    if (mRenderObj) mRenderObj->Destroy();
    if (mRootObj) mRootObj->Destroy();
    // If the image has been given another texture since, that one is left in place.
    if (mRawImage && mRawImage->GetTexture() == m_Texture) mRawImage->SetTexture(nullptr);
    m_Texture.reset();
    m_mat.reset();
}

}  // namespace plume
