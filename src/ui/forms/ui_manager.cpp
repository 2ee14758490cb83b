/*
 * Keeps the list of open screens and takes each from opening to removal. Opening returns a listed
 * form, or else takes a pooled or newly loaded one, which gets a new number at the end of
 * `m_existFormSequences`; its place there is its open order. Closing is a request that `Update` or
 * an immediate `CloseAllForm` carries out through `RecycleForm`, which pools or destroys the form.
 * Sorting must come before hiding, and hiding before input, because both walk `m_forms` from the
 * top down and input skips hidden forms.
 */
#include "ui/forms/ui_manager.h"

#include <algorithm>
#include <exception>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/framework_log.h"
#include "ui/forms/ui_utility.h"

namespace plume {

namespace {

/// Where the UI root stands, far from the game's own scene.
constexpr Vec3 kUiRootPosition{1000, 1000, 1000};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

}  // namespace

void CUIManager::Init() {
    m_forms.clear();
    m_pooledForms.clear();
    m_existFormSequences.clear();
    m_formSequence = 0;
    s_uiSystemRenderFrameCounter = 0;

    m_uiRoot = Node::Create("UIRoot");
    Scene::Instance().KeepAcrossScenes(*m_uiRoot);
    m_uiRoot->SetLocalPosition(kUiRootPosition);
    // The event system is the engine's one service; it exists from its first use on.
    EventSystem::Instance();

    const Ref<Node> cameraNode = Node::Create(std::string(s_uiCameraName), m_uiRoot);
    cameraNode->SetLocalPosition(Vec3(0));
    cameraNode->SetLocalRotation(kNoRotation);
    cameraNode->SetLocalScale(Vec3(1));
    m_uiCamera = cameraNode->AddComponent<Camera>();
    m_uiCamera->projection = Projection::Orthographic;
    m_uiCamera->orthographicSize = static_cast<float>(s_orthographicSize);
    // Only depth is cleared, so the picture already drawn stays visible behind the forms.
    m_uiCamera->clear = CameraClear::DepthOnly;
    m_uiCamera->cullingMask = MaskOf(CUIUtility::c_uiLayer);
    m_uiCamera->depth = static_cast<float>(s_formCameraDepth);
    ApplyCameraViewport();
}

void CUIManager::ApplyCameraViewport() {
    if (m_uiCamera) m_uiCamera->viewport = Rect{{0, 0}, {1, 1}};
}

CUIForm* CUIManager::OpenForm(std::string_view formPath, bool useFormPool, bool useCameraRenderMode,
                              bool bReopen) {
    // A form with a pending close still counts here, so asking for its path again does not make a
    // second one.
    CUIForm* form = GetUnClosedForm(formPath);
    if (form) {
        if (bReopen && form->m_isSingleton) {
            // The old number goes and a new one is added at the end, which makes this form the
            // latest: with 1, 2, 3 open, reopening form 1 leaves 2, 3, 4 and gives it open order
            // 3.
            RemoveSequence(form->GetSequence());
            m_existFormSequences.push_back(++m_formSequence);
            form->Open(m_formSequence, true, static_cast<int>(m_existFormSequences.size()));
            m_needSortForms = true;
        }
    } else {
        form = GetFormPool(formPath);
        if (!form) {
            form = CUIForm::LoadRes(formPath);
            if (!form) return nullptr;
            form->m_useFormPool = useFormPool;
        }
        OnCreateNewForm(*form, formPath, useCameraRenderMode);
    }
    // Pooling is only switched on here: one call with `useFormPool` is enough to keep the form for
    // reuse, whatever later calls pass.
    form->m_useFormPool = form->m_useFormPool || useFormPool;
    return form;
}

// Serves loaded and pooled forms alike. The form is listed and numbered before `Open` runs, so the
// list already holds it for code called from there.
void CUIManager::OnCreateNewForm(CUIForm& form, std::string_view formPath,
                                 bool useCameraRenderMode) {
    Node& node = form.GetNode();
    node.SetActive(true);
    if (node.Parent() != m_uiRoot) node.SetParent(m_uiRoot, Keep::Local);
    m_existFormSequences.push_back(++m_formSequence);
    const Ref<CUIForm> held(&form);
    m_forms.push_back(held);
    form.Open(formPath, useCameraRenderMode ? m_uiCamera.Get() : nullptr, m_formSequence, false,
              static_cast<int>(m_existFormSequences.size()));
    // A group above 0 admits one form at a time: opening a form of group 2 asks the others of
    // group 2 to close, while group 0 closes nothing.
    if (held && form.m_group > 0) {
        const std::vector<Ref<CUIForm>> forms = m_forms;
        for (const Ref<CUIForm>& other : forms) {
            if (other && other != held && other->m_group == form.m_group) other->Close();
        }
    }
    m_needSortForms = true;
    if (held) form.Appear(HideByCustom, true);
}

void CUIManager::CloseForm(std::string_view formPath) {
    // Hooks run inside `Close` may open or remove forms, so a copy is walked and `m_forms` can
    // change freely.
    const std::vector<Ref<CUIForm>> forms = m_forms;
    for (const Ref<CUIForm>& form : forms) {
        if (form && form->GetFormPath() == formPath) form->Close();
    }
}

void CUIManager::CloseForm(CUIForm* formScript) {
    if (!formScript) return;
    const Ref<CUIForm> wanted(formScript);
    if (std::find(m_forms.begin(), m_forms.end(), wanted) != m_forms.end()) formScript->Close();
}

void CUIManager::CloseForm(int formSequence) {
    const std::vector<Ref<CUIForm>> forms = m_forms;
    for (const Ref<CUIForm>& form : forms) {
        if (form && form->GetSequence() == formSequence) {
            form->Close();
            return;
        }
    }
}

void CUIManager::CloseAllForm(const std::vector<std::string>& exceptFormNames,
                              bool closeImmediately, bool clearFormPool) {
    const std::vector<Ref<CUIForm>> forms = m_forms;
    for (const Ref<CUIForm>& form : forms) {
        if (!form) continue;
        const bool excepted = std::find(exceptFormNames.begin(), exceptFormNames.end(),
                                        form->GetFormPath()) != exceptFormNames.end();
        if (!excepted) form->Close();
    }
    if (closeImmediately) {
        // `RecycleForm` erases entry `i` and the next form slides into its place, so the index
        // moves on only past a form that stays.
        for (std::size_t i = 0; i < m_forms.size();) {
            CUIForm* form = m_forms[i].Get();
            if (form && form->IsNeedClose()) {
                form->TurnToClosed(true);
                RecycleForm(static_cast<int>(i));
            } else if (!form || form->IsClosed()) {
                RecycleForm(static_cast<int>(i));
            } else {
                ++i;
            }
        }
        if (!exceptFormNames.empty()) ProcessFormList(true, true);
    }
    // Cleared last, so the forms pooled by the loop above are uninitialised as well.
    if (clearFormPool) ClearFormPool();
}

void CUIManager::Update() {
    for (std::size_t i = 0; i < m_forms.size();) {
        CUIForm* form = m_forms[i].Get();
        if (form) form->CustomUpdate();
        // A hook may have removed forms below this one.
        if (i >= m_forms.size() || m_forms[i].Get() != form) continue;
        const bool closing = form && form->IsNeedClose();
        if (closing) form->TurnToClosed(false);
        // A pending close removes the form in this pass. A form already closed without one stays
        // until its fade-out has ended.
        const bool removed = !form || closing || (form->IsClosed() && !form->IsInFadeOut());
        if (removed) {
            RecycleForm(static_cast<int>(i));
            m_needSortForms = true;
        } else {
            ++i;
        }
    }
    if (m_needSortForms) {
        ProcessFormList(true, true);
    } else if (m_needUpdateRaycasterAndHide) {
        ProcessFormList(false, true);
    }
    m_needSortForms = false;
    m_needUpdateRaycasterAndHide = false;
}

void CUIManager::LateUpdate() {
    for (std::size_t i = 0; i < m_forms.size(); ++i) {
        if (CUIForm* form = m_forms[i].Get()) form->CustomLateUpdate();
    }
    ++s_uiSystemRenderFrameCounter;
}

void CUIManager::RecycleForm(int formIndex) {
    if (formIndex < 0 || formIndex >= static_cast<int>(m_forms.size())) return;
    const auto at = m_forms.begin() + formIndex;
    // Held before the erase, because the entry it is read from is gone afterwards. Removing the
    // number moves later forms down: with 2, 3, 4 and 2 removed, form 4 falls from open order 3 to
    // 2, so callers must see to a new sort.
    const Ref<CUIForm> form = *at;
    m_forms.erase(at);
    if (form) {
        RemoveSequence(form->GetSequence());
        RecycleForm(form.Get());
    }
}

// Leaves `m_forms` and the sequence numbers as they are; the overload by index takes the form out
// of both first.
void CUIManager::RecycleForm(CUIForm* formScript) {
    if (!formScript) return;
    if (formScript->m_useFormPool) {
        formScript->Hide(HideByCustom, true);
        m_pooledForms.emplace_back(formScript);
        return;
    }
    Node& node = formScript->GetNode();
    try {
        formScript->SetCanvasEnable(false);
        formScript->UnInitialize();
        node.Destroy();
    } catch (const std::exception& error) {
        LOG::Assert(false, "Error destroy {0} formScript gameObject: message: {1}, callstack: {2}",
                    node.Name(), error.what(), "");
    }
}

CUIForm* CUIManager::GetFormPool(std::string_view formPath) {
    for (auto it = m_pooledForms.begin(); it != m_pooledForms.end(); ++it) {
        CUIForm* form = it->Get();
        if (form && EqualIgnoringCase(form->GetFormPath(), formPath)) {
            m_pooledForms.erase(it);
            return form;
        }
    }
    return nullptr;
}

void CUIManager::ClearFormPool() {
    // The pool is emptied before the loop, so a hook that pools or fetches forms meanwhile does
    // not touch the list being walked.
    const std::vector<Ref<CUIForm>> pooled = std::move(m_pooledForms);
    m_pooledForms.clear();
    for (const Ref<CUIForm>& form : pooled) {
        if (form) form->UnInitialize();
    }
}

void CUIManager::ProcessFormList(bool sort, bool handleInputAndHide) {
    if (sort) {
        // The comparison below dereferences both sides, so empty references must go first.
        std::erase_if(m_forms, [](const Ref<CUIForm>& form) { return !form; });
        // Stable, so that forms of one order keep the order in which they were opened.
        std::stable_sort(
            m_forms.begin(), m_forms.end(),
            [](const Ref<CUIForm>& a, const Ref<CUIForm>& b) { return a->CompareTo(*b) < 0; });
        const std::vector<Ref<CUIForm>> forms = m_forms;
        for (const Ref<CUIForm>& form : forms) {
            if (form) form->SetDisplayOrder(OpenOrderOf(form->GetSequence()));
        }
    }
    if (handleInputAndHide) {
        UpdateFormHided();
        UpdateFormRaycaster();
    }
    if (onFormSorted) onFormSorted(m_forms);
}

// Needs a sorted list. With A, B, C from bottom to top and B set to hide what is under it, C and B
// appear and A is hidden.
void CUIManager::UpdateFormHided() {
    bool covered = false;
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it) {
        CUIForm* form = it->Get();
        if (!form) continue;
        if (covered) {
            form->Hide(HideByOtherForm, false);
            continue;
        }
        form->Appear(HideByOtherForm, false);
        // `Appear` was asked to lift only the hiding by other forms; a form still hidden for
        // another reason covers nothing.
        if (!form->IsHided() && form->m_hideUnderForms) covered = true;
    }
}

// A modal form keeps its own input and takes it from those below: with A, modal B and C on top, C
// and B receive input and A does not.
void CUIManager::UpdateFormRaycaster() {
    bool inputAllowed = true;
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it) {
        CUIForm* form = it->Get();
        // Skipped forms keep their raycaster as it was and, even if modal, do not block those
        // below.
        if (!form || form->IsHided() || form->m_disableInput) continue;
        if (GraphicRaycaster* raycaster = form->GetGraphicRaycaster()) {
            raycaster->SetEnabled(inputAllowed);
        }
        if (form->m_isModal) inputAllowed = false;
    }
}

// Places count from 1 without gaps: among 4, 7 and 9 the number 9 gives 3. An unknown number gives
// 0, below any listed one.
int CUIManager::OpenOrderOf(int sequence) const {
    const auto found =
        std::find(m_existFormSequences.begin(), m_existFormSequences.end(), sequence);
    if (found == m_existFormSequences.end()) return 0;
    return static_cast<int>(found - m_existFormSequences.begin()) + 1;
}

void CUIManager::RemoveSequence(int sequence) {
    const auto found =
        std::find(m_existFormSequences.begin(), m_existFormSequences.end(), sequence);
    if (found != m_existFormSequences.end()) m_existFormSequences.erase(found);
}

CUIForm* CUIManager::GetForm(std::string_view formPath) const {
    for (const Ref<CUIForm>& form : m_forms) {
        if (form && form->GetFormPath() == formPath && !form->IsNeedClose() && !form->IsClosed()) {
            return form.Get();
        }
    }
    return nullptr;
}

CUIForm* CUIManager::GetForm(int formSequence) const {
    for (const Ref<CUIForm>& form : m_forms) {
        if (form && form->GetSequence() == formSequence && !form->IsNeedClose() &&
            !form->IsClosed()) {
            return form.Get();
        }
    }
    return nullptr;
}

CUIForm* CUIManager::GetFormByInstanceID(int instID) const {
    for (const Ref<CUIForm>& form : m_forms) {
        if (form && form->GetNode().InstanceId() == instID && !form->IsNeedClose() &&
            !form->IsClosed()) {
            return form.Get();
        }
    }
    return nullptr;
}

CUIForm* CUIManager::GetUnClosedForm(std::string_view formPath) const {
    for (const Ref<CUIForm>& form : m_forms) {
        if (form && form->GetFormPath() == formPath && !form->IsClosed()) return form.Get();
    }
    return nullptr;
}

CUIForm* CUIManager::GetTopForm(bool containNonRaycaster) const {
    CUIForm* top = nullptr;
    for (const Ref<CUIForm>& held : m_forms) {
        CUIForm* form = held.Get();
        if (!form) continue;
        if (!top) {
            top = form;
            continue;
        }
        if (form->GetSortingOrder() <= top->GetSortingOrder()) continue;
        const GraphicRaycaster* raycaster = form->GetGraphicRaycaster();
        const bool receives = raycaster && raycaster->IsActive();
        // A form counts with its raycaster on and no exception set, or with its raycaster off or
        // missing and the exception set.
        if (containNonRaycaster || receives != form->m_isExceptionOfRaycastSorting) top = form;
    }
    return top;
}

EventSystem& CUIManager::GetEventSystem() const {
    return EventSystem::Instance();
}

void CUIManager::DisableInput() {
    EventSystem::Instance().SetEnabled(false);
}

void CUIManager::EnableInput() {
    EventSystem::Instance().SetEnabled(true);
}

Rect CUIManager::GetRect(const Node& go) const {
    if (!go.HasRect()) return {};
    const std::array<Vec3, 4> corners = go.WorldCorners();
    Camera* camera = m_uiCamera.Get();
    const Vec2 bottomLeft = CUIUtility::WorldToScreenPoint(camera, corners[0]);
    const Vec2 topLeft = CUIUtility::WorldToScreenPoint(camera, corners[1]);
    const Vec2 topRight = CUIUtility::WorldToScreenPoint(camera, corners[2]);
    const float width = std::abs(topRight.x - bottomLeft.x);
    const float height = std::abs(topRight.y - bottomLeft.y);
    float x = topLeft.x;
    // Screen points count up from the bottom, the result down from the top: on a screen 1334 high,
    // a corner at 1300 gives 34.
    float y = static_cast<float>(Screen::Height()) - topLeft.y;
    // A mirrored node has its corners swapped: top left at x 300 and top right at 100 give width
    // 200, and 300 - 200 is the real left edge, 100.
    if (go.LocalScale().x < 0) x -= width;
    if (go.LocalScale().y < 0) y -= height;
    return Rect{{x, y}, {width, height}};
}

// The folders are cut off first, so a dot in a folder name does not matter. Only the last
// extension goes: `a.b/Shop.old.prefab` gives `Shop.old`.
std::string CUIManager::GetFormName(std::string_view formPath) {
    const std::size_t slash = formPath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? formPath : formPath.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

void CUIManager::OnScreenResolutionChanged() {
    for (const Ref<CUIForm>& form : m_forms) {
        if (form) form->OnScreenResolutionChanged();
    }
    // Pooled forms are told as well, because they are opened again without being loaded anew.
    for (const Ref<CUIForm>& form : m_pooledForms) {
        if (form) form->OnScreenResolutionChanged();
    }
    ApplyCameraViewport();
}

}  // namespace plume
