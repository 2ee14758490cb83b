#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "ui/forms/ui_form.h"

namespace plume {

class Camera;
class EventSystem;

/// The form manager: every screen is a `CUIForm`, opened, found, ordered, hidden, given or
/// denied input and closed here by its path (`UIFormName`). It owns the UI root, kept across
/// scenes, and under it the UI camera; the open forms, sorted by their sorting order after each
/// change so that the last is on top; and the closed forms kept for reuse.
///
///     CUIManager::Instance()->OpenForm(UIFormName::Canvas_Shop, false, true, false);
///     if (auto* touch = CUIManager::Instance()->GetForm<LevelScreen>(UIFormName::Canvas_Touch))
///
/// A close request runs the widgets' close hooks at once; the form stays, visible and ordered,
/// until the next `Update`, which removes it. Paths compare exactly, but a pooled form is found
/// whatever the letter case. Main thread only; any operation may be called from a widget's hook
/// or a click handler.
class CUIManager final : public CSingleton<CUIManager> {
public:
    static constexpr std::string_view kTypeName = "CUIManager";

    /// Forms are drawn for this screen, in canvas units.
    static constexpr Vec2 s_resolution{750, 1334};
    static constexpr int c_formCameraDepth = 10;
    static constexpr int s_formCameraDepth = c_formCameraDepth;
    /// Half the height of the UI camera's view, in world units.
    static constexpr int s_orthographicSize = 5;
    static constexpr std::string_view s_uiCameraName = "UICamera";
    /// After-frame updates since `Init`.
    static inline int s_uiSystemRenderFrameCounter = 0;

    using OnFormSorted = Delegate<void(const std::vector<Ref<CUIForm>>&)>;
    /// Called after every list pass.
    OnFormSorted onFormSorted;

    CUIManager() = default;

    /// The open forms' per-frame hooks, the removal of closed ones, then a new order, hiding and
    /// input where anything changed.
    void Update();
    /// The open forms' after-frame work, bottom to top.
    void LateUpdate();

    /// The open form of the path, or else one from the pool, or else a new one from its
    /// template, opened on the UI camera (`useCameraRenderMode`) or as an overlay; null, logged,
    /// when there is no template. An open form is returned as it is, unless `bReopen` brings a
    /// singleton form to the top, which also drops a pending close.
    CUIForm* OpenForm(std::string_view formPath, bool useFormPool = false,
                      bool useCameraRenderMode = true, bool bReopen = false);
    /// Asks every open form of exactly that path to close.
    void CloseForm(std::string_view formPath);
    void CloseForm(CUIForm* formScript);
    void CloseForm(int formSequence);
    /// Closes all forms but those of the paths given; at once if asked, then the pool too.
    void CloseAllForm(const std::vector<std::string>& exceptFormNames = {},
                      bool closeImmediately = true, bool clearFormPool = false);

    /// The first open form of exactly that path that is neither closing nor closed.
    CUIForm* GetForm(std::string_view formPath) const;
    /// The component `T` on that form's node, such as its screen.
    template <class T>
    T* GetForm(std::string_view formPath) const {
        CUIForm* form = GetForm(formPath);
        return form ? form->GetNode().GetComponent<T>().Get() : nullptr;
    }
    CUIForm* GetForm(int formSequence) const;
    CUIForm* GetFormByInstanceID(int instID) const;
    /// As `GetForm`, but a closing form counts.
    CUIForm* GetUnClosedForm(std::string_view formPath) const;
    /// The form with the highest order; unless `containNonRaycaster`, only among those whose
    /// raycaster is on (off for those that are an exception to raycast sorting).
    CUIForm* GetTopForm(bool containNonRaycaster) const;
    /// The open forms, lowest first after a pass.
    const std::vector<Ref<CUIForm>>& GetForms() const { return m_forms; }
    bool HasForm() const { return !m_forms.empty(); }
    const std::vector<Ref<CUIForm>>& GetPooledForms() const { return m_pooledForms; }

    /// Takes the first pooled form of the path, in any letter case, out of the pool.
    CUIForm* GetFormPool(std::string_view formPath);
    /// Uninitialises the pooled forms and forgets them; their nodes stay.
    void ClearFormPool();
    /// Takes the form out of the open list, pooling or destroying it.
    void RecycleForm(int formIndex);
    void RecycleForm(CUIForm* formScript);
    /// Sorts, then hides and gives input, as asked.
    void ProcessFormList(bool sort, bool handleInputAndHide);
    /// Has the next `Update` hide and give input again.
    void ResetAllFormHideOrShowState() { m_needUpdateRaycasterAndHide = true; }

    Camera* uiCamera() const { return m_uiCamera.Get(); }
    const Ref<Node>& UIRoot() const { return m_uiRoot; }
    EventSystem& GetEventSystem() const;
    void DisableInput();
    void EnableInput();
    /// The engine's raycaster keeps no shared scratch list, so there is nothing to clear.
    void ClearEventGraphicsData() {}
    /// The node's screen rectangle through the UI camera, from the top left of the screen, in
    /// pixels; empty without a rectangle.
    Rect GetRect(const Node& go) const;
    /// The last piece of the path, without its extension.
    static std::string GetFormName(std::string_view formPath);
    void OnScreenResolutionChanged();

protected:
    void Init() override;
    void UnInit() override {}

private:
    void OnCreateNewForm(CUIForm& form, std::string_view formPath, bool useCameraRenderMode);
    int OpenOrderOf(int sequence) const;
    void RemoveSequence(int sequence);
    void UpdateFormHided();
    void UpdateFormRaycaster();
    void ApplyCameraViewport();

    std::vector<Ref<CUIForm>> m_forms;
    std::vector<Ref<CUIForm>> m_pooledForms;
    int m_formSequence = 0;
    std::vector<int> m_existFormSequences;
    Ref<Node> m_uiRoot;
    Ref<Camera> m_uiCamera;
    bool m_needSortForms = false;
    bool m_needUpdateRaycasterAndHide = false;
};

}  // namespace plume
