/*
 * Gathers once, when an instance is made, what pooling needs from it: its scale, particle systems,
 * renderers and the components that implement `IPooledPallium`. Later calls walk these lists
 * instead of searching the tree, so a part added afterwards goes unnoticed unless it is passed to
 * `AddCachedMono`. The targets may be destroyed while the record lives, so each is checked before
 * it is used.
 */
#include "resources/pool/pooled_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "framework/utilities/tag_manager.h"
#include "resources/assets/asset_task.h"

namespace plume {

CPooledGameObject::~CPooledGameObject() = default;

void CPooledGameObject::Initialize(std::string prefabKey, Ref<Node> go,
                                   std::shared_ptr<AB::CAsset> asset) {
    gameObject = go;
    bundle = std::move(asset);
    // The template is held in this record's name, and `UnInitialize` releases it under the same
    // one.
    if (bundle) bundle->Retain(AB::ReferencerOf(this));
    m_prefabKey = std::move(prefabKey);
    m_defaultScale = go->LocalScale();
    m_inUse = false;
    m_isInit = true;
    Particles = go->GetComponentsInChildren<ParticleSystem>(Search::All);
    ParticleInitStates.clear();
    // Filled in the order of `Particles`, so that the same index in both lists means the same
    // system.
    for (const Ref<ParticleSystem>& particles : Particles) {
        Node& node = particles->GetNode();
        ParticleInitStates.push_back({particles->emissionEnabled, particles->startSize,
                                      particles->startLifetime, particles->startSpeed,
                                      node.LocalScale(), Ref<Node>(node)});
    }
    MeshRenderers = go->GetComponentsInChildren<MeshRenderer>(Search::All);
    go->VisitTree([this](Node& node) {
        for (int i = 0; i < node.ComponentCount(); ++i) AddCachedMono(&node.ComponentAt(i));
    });
}

void CPooledGameObject::UnInitialize() {
    // The instance goes before the template it was made from. Both fields end up empty, so a
    // second call does nothing.
    if (gameObject) gameObject->Destroy();
    gameObject = nullptr;
    if (bundle) {
        bundle->Release(AB::ReferencerOf(this), true);
        bundle.reset();
    }
}

void CPooledGameObject::AddCachedMono(Component* component, bool) {
    if (!component) return;
    if (auto* pooled = dynamic_cast<IPooledPallium*>(component)) {
        m_cachedIPooledMonos.emplace_back(*pooled, *component);
    }
}

void CPooledGameObject::OnCreate() {
    for (const Ref<IPooledPallium>& mono : m_cachedIPooledMonos) {
        if (IPooledPallium* pooled = mono.Get()) pooled->OnCreate();
    }
}

void CPooledGameObject::OnGet() {
    if (gameObject && !gameObject->IsActiveSelf()) gameObject->SetActive(true);
    for (const Ref<IPooledPallium>& mono : m_cachedIPooledMonos) {
        if (IPooledPallium* pooled = mono.Get()) pooled->OnGet();
    }
    m_inUse = true;
}

void CPooledGameObject::OnRecycle() {
    for (const Ref<IPooledPallium>& mono : m_cachedIPooledMonos) {
        if (IPooledPallium* pooled = mono.Get()) pooled->OnRecycle();
    }
    if (gameObject) gameObject->SetActive(false);
    m_inUse = false;
}

void CPooledGameObject::OnPrepare() {
    // The components are not told, because the instance has had no user yet; after `OnCreate`, the
    // next they hear is `OnGet`.
    if (gameObject) gameObject->SetActive(false);
}

void CPooledGameObject::PlayAllParticles() {
    for (const Ref<ParticleSystem>& particles : Particles) {
        if (particles) particles->Play();
    }
}

void CPooledGameObject::StopAllParticles() {
    for (const Ref<ParticleSystem>& particles : Particles) {
        if (particles) particles->Stop();
    }
}

void CPooledGameObject::HideGameObjWithNoTag(std::string_view tag) {
    if (!gameObject) return;
    SetGameObjLayerRecursively(*gameObject, TagManager::Layer::NameToLayer(TagManager::Layer::Hide),
                               tag);
}

void CPooledGameObject::SetGameObjLayerRecursively(Node& go, int layer, std::string_view tag) {
    // A node with the tag keeps its layer, but its children are still visited, so an untagged
    // child below it is moved. The old layers are not recorded.
    if (go.Tag() != tag) go.SetLayer(layer);
    for (int i = 0; i < go.ChildCount(); ++i) SetGameObjLayerRecursively(go.Child(i), layer, tag);
}

}  // namespace plume
