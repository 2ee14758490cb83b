#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "ui/forms/ui_component.h"

namespace plume {

class Node;

namespace Kord {

/// An effect that sits below it in a form's template, kept in step with the form: its renderers
/// and particle systems take the form's sorting order, it hides when the form hides, and it can
/// undo the form's scale or fit its particles to the form's aspect.
///
/// Every node on and below it that draws by an order is collected, however many there are.
class CUIParticleScript final : public CUIComponent {
public:
    static constexpr std::string_view kTypeName = "Kord.CUIParticleScript";

    /// The last path given to `LoadRes`; nothing is loaded from it.
    std::string m_resPath;
    /// Undo the form's scale on this node.
    bool m_isFixScaleToForm = false;
    /// Scale the particles by the form's aspect when its scaler keeps the width.
    bool m_isFixScaleToParticleSystem = false;
    /// Hide by moving to the hidden layer, so the effect keeps running, rather than switching off.
    bool m_isEndlessPlay = true;

    void Initialize(CUIForm* formScript) override;
    void UnInitialize() override;
    void OnHide() override;
    void OnAppear() override;
    void SetSortingOrder(int sortingOrder) override;

    /// Collects the nodes that draw by an order: this one first, then below it, depth first,
    /// inactive ones too.
    void InitializeRenderers();
    /// The node's scale becomes (1/f, 1/f, 0), f the x scale of the form's node.
    void ResetScale();
    void ResetParticleScale();
    /// Gives the node a `ParticleScaler` wanting `scale`, applied at once.
    static void InitializeParticleScaler(Node& gameObject, float scale);
    /// Forgets the renderers and destroys the first child.
    void ClearRes();
    /// Takes the effect now below it as new: re-collects, re-orders, re-fits.
    void LoadRes(std::string_view resName);
    void LoadRes() {}

    /// The collected nodes, in the order found.
    const std::vector<Ref<Node>>& Renderers() const { return m_renderers; }
    int RendererCount() const { return static_cast<int>(m_renderers.size()); }

    void Describe(Fields& fields) override;

protected:
    void Destroyed() override;

private:
    void FixScales();

    std::vector<Ref<Node>> m_renderers;
};

}  // namespace Kord
}  // namespace plume
