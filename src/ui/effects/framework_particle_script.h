#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/pools/pool_item_handle.h"
#include "resources/assets/asset_task.h"
#include "ui/forms/ui_component.h"

namespace plume::Framework {

/// An effect that a form makes when it first opens, from a node of its template or from a
/// template loaded by path, put under this widget and ordered above the form by a `UIDepth`.
/// A pooled form keeps its effect across openings.
class CUIParticleScript final : public CUIComponent {
public:
    static constexpr std::string_view kTypeName = "Framework.CUIParticleScript";

    /// Copied when set; otherwise `m_resPath` is loaded.
    Ref<Node> prefabEffect;
    std::string m_resPath;
    /// Kept for templates; this widget does not read them.
    bool m_isFixScaleToForm = false;
    bool m_isFixScaleToParticleSystem = false;
    /// Steps above the form's order, given to the `UIDepth`.
    int addSortingOrder = 0;

    void OnOpen() override;
    /// Makes the effect unless there is one.
    void LoadRes();
    /// Sets the path, makes the effect unless there is one, and orders and hides it with the form.
    void LoadRes(std::string_view resName);
    /// Registers again with the form above it.
    void InitPS();
    /// Orders by the nearest canvas at or above it.
    void SetSortingOrder();
    using CUIComponent::SetSortingOrder;

    const Ref<Node>& Effect() const { return m_fxObj; }
    const PoolItemHandle<AB::CAsset>& Asset() const { return asset; }

    void Describe(Fields& fields) override;

private:
    PoolItemHandle<AB::CAsset> asset;
    Ref<Node> m_fxObj;
};

}  // namespace plume::Framework
