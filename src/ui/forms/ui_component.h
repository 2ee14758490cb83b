#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace plume {

class CUIForm;
class CUIList;

/// Which per-frame hooks a widget wants from its form; a bit set.
enum enCustomUpdateFlag : std::uint8_t {
    eNone = 0,
    eUpdate = 1,
    eLateUpdate = 2,
    eAll = 3,
};

/// The base of every component that lives inside a form and follows its life: labels, lists,
/// input widgets and, through `BaseUIForm`, every screen. A widget registers with the `CUIForm`
/// on its node or above it once, when it is created active inside the form or at the form's
/// first opening, whichever comes first; the form then calls its hooks in registration order.
///
/// A widget made later inside an open form registers at once and gets the form's sorting order,
/// but no `OnOpen` until the form opens again. Main thread only.
class CUIComponent : public Component {
public:
    /// Registers with the form, once until `UnInitialize`; with none it is only marked
    /// registered and hears no form hooks.
    virtual void Initialize(CUIForm* formScript);
    /// Leaves the form's lists; a second call does nothing.
    virtual void UnInitialize();

    /// The form opened, from a fresh load or from the pool.
    virtual void OnOpen() {}
    /// The form was asked to close; it stays until the manager's next update.
    virtual void OnClose() {}
    /// Another form covered this one, or the form was hidden for its own reasons.
    virtual void OnHide() {}
    virtual void OnAppear() {}
    /// The form's canvas order, at registration and whenever the form is re-ordered.
    virtual void SetSortingOrder(int /*sortingOrder*/) {}
    /// Each frame of the manager while the widget's node is active, with `eUpdate`.
    virtual void CustomUpdate() {}
    /// After each frame, with `eLateUpdate`.
    virtual void CustomLateUpdate() {}

    /// The list that made the widget as one of its elements, and its index there.
    void SetBelongedList(Ref<CUIList> belongedListScript, int index);
    const Ref<CUIList>& BelongedList() const { return m_belongedListScript; }
    bool HasCustomUpdateFlag(int customUpdateFlag) const {
        return (customUpdateFlag & m_customUpdateFlags) != 0;
    }
    /// Registers every widget on the node and below, active or not, with this widget's form.
    void InitializeComponent(Node& root);

    /// The component on the node itself, else the first in its children, each depth first.
    template <class T>
    static Ref<T> GetComponentInChildren(Node& node) {
        return node.GetComponentInChildren<T>(Search::All);
    }

    /// A copy of the node beside it, under the same parent, with the same rectangle, placement
    /// and scale.
    Ref<Node> Instantiate(const Node& source) const { return DuplicateGO(source); }
    static Ref<Node> DuplicateGO(const Node& source);

    CUIForm* Form() const;
    bool IsInitialized() const { return m_isInitialized; }
    int IndexInList() const { return m_indexInlist; }

    /// `enCustomUpdateFlag` bits; a template or a subclass sets them before registration.
    int m_customUpdateFlags = eNone;

    void Describe(Fields& fields) override;

protected:
    /// Registers with the nearest form, unless registered already. An override calls it.
    void Created() override;
    /// Leaves the form. An override calls it.
    void Destroyed() override;

    Ref<CUIForm> myForm;
    Ref<CUIList> m_belongedListScript;
    int m_indexInlist = 0;
    bool m_isInitialized = false;
};

}  // namespace plume
