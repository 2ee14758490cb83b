/*
 * Runs one UI form: copies it from a template, puts it on a canvas, sorts it, shows and hides it,
 * and passes each step on to its widgets. `LoadRes` makes the copy; the longer `Open` sets camera
 * and render mode, then the shorter one resets the state, applies the order and, for a form not
 * yet open, initialises the widgets and calls their `OnOpen`. `Close` only marks the form as
 * closing, and `TurnToClosed` completes it. `CustomLateUpdate` advances the frame stamp by which
 * delayed positions and re-tiling are timed. `UnInitialize` ends the widget lists, and
 * registration after it is ignored.
 */
#include "ui/forms/ui_form.h"

#include <algorithm>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_router.h"
#include "framework/utilities/scene_utility.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "ui/forms/ui_event_id.h"
#include "ui/forms/ui_manager.h"
#include "ui/forms/ui_utility.h"
#include "ui/input/tile_raycaster.h"

namespace plume {

namespace {

/// The distance of a camera form's plane from the UI camera, in world units.
constexpr float kPlaneDistance = 500;
/// Open orders from this one on wrap, so that the open-order part stays below a priority step.
constexpr int kOpenOrderWrap = 100;

// The linear search keeps registration order and makes registering the same item twice harmless.
template <class T>
void AppendOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Removing one entry is enough, since `AppendOnce` admits no duplicates. An item that is not in
// the list is ignored, and the others keep their order.
template <class T>
void EraseFirst(std::vector<Ref<T>>& list, const Ref<T>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void CUIForm::Describe(Fields& fields) {
    fields.Add("m_referenceResolution", m_referenceResolution);
    fields.Add("m_isSingleton", m_isSingleton);
    fields.Add("m_isModal", m_isModal);
    // The names follow the order of the enumerators, from `Priority0` at 0 to `Loading` at 10; a
    // new enumerator needs its name at the same position.
    fields.AddEnum("m_priority", m_priority,
                   {"Priority0", "Priority1", "Priority2", "Priority3", "Priority4", "Priority5",
                    "Priority6", "Priority7", "Priority8", "Priority9", "Loading"});
    fields.Add("m_group", m_group);
    fields.Add("m_disableInput", m_disableInput);
    fields.Add("m_hideUnderForms", m_hideUnderForms);
    fields.Add("m_alwaysKeepVisible", m_alwaysKeepVisible);
    fields.Add("m_isAlwaysExit", m_isAlwaysExit);
    fields.Add("m_useFormPool", m_useFormPool);
    fields.Add("m_isExceptionOfRaycastSorting", m_isExceptionOfRaycastSorting);
    fields.Add("m_enableMultiClickedEvent", m_enableMultiClickedEvent);
    fields.Add("m_isCanChangeCameraTypeInBattle", m_isCanChangeCameraTypeInBattle);
    const std::initializer_list<std::string_view> fades{"None", "Animation", "Animator"};
    fields.AddEnum("m_formFadeInAnimationType", m_formFadeInAnimationType, fades);
    fields.Add("m_formFadeInAnimationName", m_formFadeInAnimationName);
    fields.Add("m_formFadeInAnimationScript", m_formFadeInAnimationScript);
    fields.AddEnum("m_formFadeOutAnimationType", m_formFadeOutAnimationType, fades);
    fields.Add("m_formFadeOutAnimationName", m_formFadeOutAnimationName);
    fields.Add("m_formFadeOutAnimationScript", m_formFadeOutAnimationScript);
    fields.Add("m_root", m_root);
}

void CUIForm::Created() {
    FindCanvasComponents();
}

void CUIForm::FindCanvasComponents() {
    canvas = GetNode().GetComponent<Canvas>();
    canvasScaler = GetNode().GetComponent<CanvasScaler>();
    graphicRaycaster = GetNode().GetComponent<GraphicRaycaster>();
    // The same component seen as the tile raycaster, not a second one. Code that uses it goes
    // through `IsUseOrvelGraphicRaycaster` first, because a form may have another kind of
    // raycaster.
    orvelGraphicRaycaster = graphicRaycaster.As<OrvelGraphicRaycaster>();
}

// `UnInitialize` returns early for a form that was never opened, so the template is let go of
// separately and in both cases.
void CUIForm::Destroyed() {
    UnInitialize();
    ReleaseAsset();
}

CUIForm* CUIForm::LoadRes(std::string_view formPath) {
    AB::ABSystem* system = AB::ABSystem::Instance();
    // A missing asset system ends in the same logged failure as a missing template, because both
    // leave `task` null.
    const std::shared_ptr<AB::CAsset> task =
        system ? system->LoadImme(AB::AbTag::Null, AB::enResType::ePrefab, formPath, true)
               : nullptr;
    if (!task || !task->resPrefab()) {
        LOG::Error(std::string("未找到UI Prefab:").append(formPath), true);
        return nullptr;
    }
    const Ref<Node> copy = task->Instantiate();
    const Ref<CUIForm> form = copy ? copy->GetComponent<CUIForm>() : Ref<CUIForm>();
    if (!form) {
        // A template without a form at its root cannot be opened: it is as good as missing.
        if (copy) copy->Destroy();
        LOG::Error(std::string("未找到UI Prefab:").append(formPath), true);
        return nullptr;
    }
    // From here the copy itself holds the load task, so the task outlives the local `task`
    // pointer.
    form->SetAsset(PoolItemHandle<AB::CAsset>(task));
    return form.Get();
}

void CUIForm::SetAsset(PoolItemHandle<AB::CAsset> handle) {
    if (AB::CAsset* held = _asset.handle()) {
        // The referencer is built from this form here, in the `Retain` below and in
        // `ReleaseAsset`, so that each release matches the hold that the same form took.
        held->Release(AB::ReferencerOf(this), true);
        if (held->retainCount() > 0) LOG::Error("引用大于0:" + m_formPath, true);
    }
    _asset = std::move(handle);
    if (AB::CAsset* held = _asset.handle()) held->Retain(AB::ReferencerOf(this));
}

void CUIForm::ReleaseAsset() {
    if (AB::CAsset* held = _asset.handle()) held->Release(AB::ReferencerOf(this), true);
    _asset.Release();
}

void CUIForm::Open(std::string_view formPath, Camera* camera, int sequence, bool exist,
                   int openOrder) {
    m_formPath = std::string(formPath);
    if (canvas) {
        // Camera and mode have to be set before the shorter `Open` runs: it computes the sorting
        // order, and `IsOverlay` reads both of them to decide whether the overlay step of 10000 is
        // added.
        canvas->SetCamera(camera);
        const RenderMode mode = camera ? RenderMode::ScreenCamera : RenderMode::ScreenOverlay;
        if (canvas->Mode() != mode) canvas->SetMode(mode);
        canvas->SetPlaneDistance(kPlaneDistance);
    }
    // The scaler works its factor out whenever it is asked, so it needs no nudge here.
    Open(sequence, exist, openOrder);
}

// Hide flags are not part of this reset: a form that was hidden stays hidden until `Appear` clears
// its last flag.
void CUIForm::Open(int sequence, bool exist, int openOrder) {
    m_bLateUpdateUIComponents = false;
    m_bUpdateUIComponents = false;
    m_clickedEventDispatchedCounter = 0;
    m_isNeedClose = false;
    m_isClosed = false;
    m_isInFadeIn = false;
    m_isInFadeOut = false;
    m_sequence = sequence;
    // Comes before `Initialize`, so that `GetSortingOrder` already gives the new value while the
    // widgets are being initialised.
    SetDisplayOrder(openOrder);
    m_renderFrameStamp = 0;
    // A form that is already open only gets a fresh state and its new place in the order; its
    // widgets see no second `OnOpen`.
    if (exist) return;
    Initialize();
    // The walk goes over a copy, because a hook that adds or removes a widget changes
    // `m_uiComponents` and would invalidate the iterators. The other hook walks below copy the
    // list for the same reason.
    const std::vector<Ref<CUIComponent>> widgets = m_uiComponents;
    for (const Ref<CUIComponent>& widget : widgets) {
        if (widget) widget->OnOpen();
    }
    // Applied on a real opening only, after the `OnOpen` hooks, so the setting overrides what a
    // hook did to the raycaster.
    if (graphicRaycaster) graphicRaycaster->SetEnabled(!m_disableInput);
}

// An overlay of `Priority3` with open order 7 gets 10000 + 3000 + 70 = 13070. The open-order part
// is at most 99 * 10 = 990, so it never reaches the next priority step. Open order 123 wraps to 23
// and adds 230.
int CUIForm::CalculateSortingOrder(enFormPriority priority, int openOrder) const {
    const int openPart = openOrder < kOpenOrderWrap ? openOrder : openOrder % kOpenOrderWrap;
    return (IsOverlay() ? c_overlayOrderMask : 0) +
           static_cast<int>(priority) * c_priorityOrderMask + c_openOrderMask * openPart;
}

void CUIForm::SetDisplayOrder(int openOrder) {
    LOG::Assert(openOrder > 0, "openOrder = {0}, 该值必须大于0", openOrder);
    m_openOrder = openOrder;
    // Without a canvas the previous `m_sortingOrder` stays, and that value is what the widgets are
    // given.
    if (canvas) {
        m_sortingOrder = CalculateSortingOrder(m_priority, openOrder);
        canvas->SetSortingOrder(m_sortingOrder);
    }
    const std::vector<Ref<CUIComponent>> widgets = m_uiComponents;
    for (const Ref<CUIComponent>& widget : widgets) {
        if (widget) widget->SetSortingOrder(m_sortingOrder);
    }
}

// Does not finish the closing: the form stays in the `IsNeedClose` state until `TurnToClosed` is
// called.
void CUIForm::Close() {
    m_bLateUpdateUIComponents = false;
    m_bUpdateUIComponents = false;
    if (m_isAlwaysExit || m_isNeedClose || m_isClosed) return;
    // Set before the hooks run, so that a widget that calls `Close` from its `OnClose` returns at
    // the check above instead of starting another round.
    m_isNeedClose = true;
    m_clickedEventDispatchedCounter = 0;
    const std::vector<Ref<CUIComponent>> widgets = m_uiComponents;
    for (const Ref<CUIComponent>& widget : widgets) {
        if (widget) widget->OnClose();
    }
}

// Both flags change before the event goes out, so a listener that looks at the form finds it
// closed. Without an event router the form still closes, and only the event is dropped.
bool CUIForm::TurnToClosed(bool /*ignoreFadeOut*/) {
    m_isNeedClose = false;
    m_isClosed = true;
    if (EventRouter::HasInstance()) {
        EventRouter::Instance()->BroadCastEvent<std::string>(UIEventID::UI_FORM_CLOSED, m_formPath);
    }
    return true;
}

// Reasons add up. Hiding by custom (1) hides the form, and hiding by another form makes the flags
// 3 with no further effect. Clearing custom leaves 2 and the form stays hidden; clearing the other
// reason gives 0, and `Appear` shows it.
void CUIForm::Hide(enFormHideFlag hideFlag, bool /*dispatchVisibleChangedEvent*/) {
    // The flag is not even recorded, so such a form gathers no reasons that would count later.
    if (m_alwaysKeepVisible) return;
    m_hideFlags |= hideFlag;
    if (m_hideFlags == 0 || m_isHided) return;
    // Set before the hooks, so that a nested `Hide` only adds its flag and does not call `OnHide`
    // again.
    m_isHided = true;
    SetCanvasEnable(false);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    ShowRelatedScenes(false);
    const std::vector<Ref<CUIComponent>> widgets = m_uiComponents;
    for (const Ref<CUIComponent>& widget : widgets) {
        if (widget) widget->OnHide();
    }
}

void CUIForm::Appear(enFormHideFlag hideFlag, bool /*dispatchVisibleChangedEvent*/) {
    if (m_alwaysKeepVisible) return;
    m_hideFlags &= ~hideFlag;
    // Returns while another reason remains, and also when the form was not hidden, so `OnAppear`
    // is called only on a real change.
    if (m_hideFlags != 0 || !m_isHided) return;
    m_isHided = false;
    if (canvas) {
        SetCanvasEnable(true);
        canvas->SetSortingOrder(m_sortingOrder);
    }
    // Showing the form must not switch on a raycaster that `m_disableInput` keeps off.
    if (graphicRaycaster) graphicRaycaster->SetEnabled(!m_disableInput);
    ShowRelatedScenes(true);
    const std::vector<Ref<CUIComponent>> widgets = m_uiComponents;
    for (const Ref<CUIComponent>& widget : widgets) {
        if (widget) widget->OnAppear();
    }
}

// Scenes are hidden by layer and by switching their cameras off; this method does not deactivate
// their nodes. Entry i of `m_relatedSceneCamera` belongs to entry i of `m_relatedScenes`.
void CUIForm::ShowRelatedScenes(bool shown) {
    for (std::size_t i = 0; i < m_relatedScenes.size(); ++i) {
        CUIUtility::SetGameObjectLayer(m_relatedScenes[i],
                                       shown ? CUIUtility::c_UIBottomBg : CUIUtility::c_hideLayer);
        if (i < m_relatedSceneCamera.size()) {
            for (const Ref<Camera>& camera : m_relatedSceneCamera[i]) {
                if (camera) camera->SetEnabled(shown);
            }
        }
    }
}

void CUIForm::CustomUpdate() {
    // By position over the entries there were at the start, so that a hook that adds a widget
    // does not see it called in the same walk.
    const std::size_t count = m_customUpdateUIComponents.size();
    // The size is checked again on each step because a hook may remove widgets and shorten the
    // list.
    for (std::size_t i = 0; i < count && i < m_customUpdateUIComponents.size(); ++i) {
        // Held by value: a hook that registers a widget can make the vector reallocate, which
        // would leave a reference into it dangling.
        const Ref<CUIComponent> widget = m_customUpdateUIComponents[i];
        if (!widget) {
            m_bUpdateUIComponents = true;
        } else if (widget->GetNode().IsActive()) {
            widget->CustomUpdate();
        }
    }
}

void CUIForm::CustomLateUpdate() {
    // A record stamped 5 is applied in the updates with stamps 5 and 6 and dropped in the one with
    // stamp 7.
    std::erase_if(m_initWidgetPositions, [&](const CInitWidgetPosition& record) {
        if (m_renderFrameStamp - record.m_renderFrameStamp >= 2) return true;
        if (record.m_widget) record.m_widget->SetPosition(record.m_worldPosition);
        return false;
    });
    // Zero stands for no pending request. A request stamped 5 is carried out in the update with
    // stamp 7, and resetting it to zero makes it run once.
    if (m_requestOrvelGraphicRaycasterUpdateTilesFrameStamp > 0 &&
        m_renderFrameStamp - m_requestOrvelGraphicRaycasterUpdateTilesFrameStamp >= 2) {
        if (IsUseOrvelGraphicRaycaster()) orvelGraphicRaycaster->UpdateTiles();
        m_requestOrvelGraphicRaycasterUpdateTilesFrameStamp = 0;
    }
    // Counts down only while a world canvas is temporarily on the screen. The re-tiling above is
    // due after a difference of 2 stamps, well before the 30 updates are over, so it happens while
    // the canvas is still in screen mode.
    if (m_renderModeRevertCounter > 0 && --m_renderModeRevertCounter == 0) {
        ChangeRenderMode(RenderMode::World);
    }
    const std::size_t count = m_customLateUpdateUIComponents.size();
    for (std::size_t i = 0; i < count && i < m_customLateUpdateUIComponents.size(); ++i) {
        const Ref<CUIComponent> widget = m_customLateUpdateUIComponents[i];
        if (!widget) {
            m_bLateUpdateUIComponents = true;
        } else if (widget->GetNode().IsActive()) {
            widget->CustomLateUpdate();
        }
    }
    m_clickedEventDispatchedCounter = 0;
    // Advanced last, so that every step of this update, the widgets' hooks included, works with
    // the same stamp.
    ++m_renderFrameStamp;
}

// Only the components are switched and the node stays active, which is why the widgets of a hidden
// form still get their per-frame hooks.
void CUIForm::SetCanvasEnable(bool bEnable) {
    if (canvasScaler) canvasScaler->SetEnabled(bEnable);
    if (canvas) canvas->SetEnabled(bEnable);
}

void CUIForm::Initialize() {
    if (m_isInitialized) return;
    // Remembers the priority at initialisation, before the widgets run, as the value that
    // `RestorePriority` goes back to.
    m_defaultPriority = m_priority;
    InitializeComponent(GetNode());
    m_isInitialized = true;
}

void CUIForm::UnInitialize() {
    if (!m_isInitialized) return;
    // A copy, since a widget that unregisters through `RemoveUIComponent` while it is let go of
    // would otherwise change the list under the loop.
    const std::vector<Ref<CUIComponent>> widgets = m_uiComponents;
    for (const Ref<CUIComponent>& widget : widgets) {
        if (widget) widget->UnInitialize();
    }
    m_formPath.clear();
    m_formFadeInAnimationName.clear();
    m_formFadeOutAnimationName.clear();
    m_formFadeInAnimationScript = nullptr;
    m_formFadeOutAnimationScript = nullptr;
    // With the canvas references gone, later calls that test them, such as `SetCanvasEnable` or
    // `ChangeRenderMode`, do nothing.
    canvas = nullptr;
    canvasScaler = nullptr;
    graphicRaycaster = nullptr;
    orvelGraphicRaycaster = nullptr;
    m_initWidgetPositions.clear();
    m_uiComponents.clear();
    m_customUpdateUIComponents.clear();
    m_customLateUpdateUIComponents.clear();
    m_relatedScenes.clear();
    m_relatedSceneCamera.clear();
    m_asyncLoadedImages.clear();
    m_loadedSpriteDictionary.clear();
    // From here on `AddUIComponent` and `RemoveUIComponent` return at once, so a widget that is
    // destroyed later does not touch the emptied lists.
    m_hasLists = false;
    m_isInitialized = false;
}

// A world canvas is put into screen mode for a while, and `ChangeRenderMode` asks for the
// re-tiling on the way. `CustomLateUpdate` later puts it back into the world.
void CUIForm::OnScreenResolutionChanged() {
    if (!canvas) return;
    if (canvas->Mode() == RenderMode::World) {
        ChangeRenderMode(RenderMode::ScreenCamera);
        m_renderModeRevertCounter = c_renderModeRevertCounter;
        return;
    }
    if (IsUseOrvelGraphicRaycaster()) RequestOrvelGraphicRaycasterUpdateTiles();
    // A further change during the wait finds the canvas in screen mode and restarts the countdown,
    // for example from 12 back to 30. For an ordinary screen form the counter is 0 and stays so.
    if (m_renderModeRevertCounter > 0) m_renderModeRevertCounter = c_renderModeRevertCounter;
}

// Different forms can compare equal, since open orders wrap: with the same priority and kind of
// canvas, open orders 5 and 105 both add 50.
int CUIForm::CompareTo(const CUIForm& uiForm) const {
    if (m_sortingOrder > uiForm.m_sortingOrder) return 1;
    if (m_sortingOrder < uiForm.m_sortingOrder) return -1;
    return 0;
}

// A widget is in the full list and, depending on its flags, also in one or both update lists.
void CUIForm::AddUIComponent(CUIComponent& uiComponent) {
    if (!m_hasLists) return;
    const Ref<CUIComponent> widget(&uiComponent);
    AppendOnce(m_uiComponents, widget);
    if (uiComponent.HasCustomUpdateFlag(eUpdate)) AppendOnce(m_customUpdateUIComponents, widget);
    if (uiComponent.HasCustomUpdateFlag(eLateUpdate)) {
        AppendOnce(m_customLateUpdateUIComponents, widget);
    }
}

void CUIForm::RemoveUIComponent(CUIComponent& uiComponent) {
    if (!m_hasLists) return;
    const Ref<CUIComponent> widget(&uiComponent);
    EraseFirst(m_uiComponents, widget);
    // The flags choose the lists to search, so they must be the same as when the widget was added;
    // otherwise its entry stays in an update list.
    if (uiComponent.HasCustomUpdateFlag(eUpdate)) EraseFirst(m_customUpdateUIComponents, widget);
    if (uiComponent.HasCustomUpdateFlag(eLateUpdate)) {
        EraseFirst(m_customLateUpdateUIComponents, widget);
    }
}

// Also works on a part of the tree, for widgets added to a form after it was opened. Inactive
// widgets are included, so they are known to the form before they are first switched on.
void CUIForm::InitializeComponent(Node& root) {
    for (const Ref<CUIComponent>& widget :
         root.GetComponentsInChildren<CUIComponent>(Search::All)) {
        if (widget) widget->Initialize(this);
    }
}

// The counterpart for a part of the tree; unlike `UnInitialize` it leaves the form and its lists
// in use.
void CUIForm::UnInitializeComponent(Node& root) {
    for (const Ref<CUIComponent>& widget :
         root.GetComponentsInChildren<CUIComponent>(Search::All)) {
        if (widget) widget->UnInitialize();
    }
}

void CUIForm::RequestOrvelGraphicRaycasterUpdateTiles() {
    m_requestOrvelGraphicRaycasterUpdateTilesFrameStamp = m_renderFrameStamp;
}

// The null test comes first, so callers may use `orvelGraphicRaycaster` directly once this returns
// true.
bool CUIForm::IsUseOrvelGraphicRaycaster() const {
    return orvelGraphicRaycaster && orvelGraphicRaycaster->IsInitialized() &&
           orvelGraphicRaycaster->IsUseOrvelMode();
}

// Each call adds a record and does not replace an earlier one for the same widget.
void CUIForm::InitializeWidgetPosition(const Ref<Node>& widget, Vec3 worldPosition) {
    m_initWidgetPositions.push_back({widget, worldPosition, m_renderFrameStamp});
}

Camera* CUIForm::GetCamera() const {
    if (!canvas || canvas->Mode() == RenderMode::ScreenOverlay) return nullptr;
    return canvas->GetCamera().Get();
}

// A canvas in a camera or world mode that has no camera counts as an overlay too, and sorts as
// one. A form without a canvas does not.
bool CUIForm::IsOverlay() const {
    if (!canvas) return false;
    return canvas->Mode() == RenderMode::ScreenOverlay || !canvas->GetCamera();
}

// Without a canvas this answers `ScreenOverlay`, although `IsOverlay` is false then.
RenderMode CUIForm::GetRenderMode() const {
    return canvas ? canvas->Mode() : RenderMode::ScreenOverlay;
}

void CUIForm::ChangeRenderMode(RenderMode targetMode) {
    if (!canvas || canvas->Mode() == targetMode) return;
    canvas->SetMode(targetMode);
    // Re-tiling is requested only for screen modes; a switch to world mode leaves the tiles as
    // they are.
    if (targetMode != RenderMode::World && IsUseOrvelGraphicRaycaster()) {
        RequestOrvelGraphicRaycasterUpdateTiles();
    }
}

bool CUIForm::IsCanvasEnabled() const {
    return canvas && canvas->IsEnabled();
}

Vec2 CUIForm::GetReferenceResolution() const {
    return canvasScaler ? canvasScaler->referenceResolution : Vec2(0);
}

// Leaves `matchWidthOrHeight` alone, so the side that the two conversions below follow remains the
// scaler's own setting.
void CUIForm::MatchScreen() {
    if (!canvasScaler) return;
    canvasScaler->referenceResolution = m_referenceResolution;
    canvasScaler->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvasScaler->screenMatch = ScreenMatch::MatchWidthOrHeight;
}

// With match 0, a reference width of 750 and a screen 1500 pixels wide, 100 pixels become 750 *
// 100 / 1500 = 50 units. Match 1 does the same with the heights. For a match between the two, the
// value comes back unchanged.
float CUIForm::ChangeScreenValueToForm(float value) const {
    if (!canvasScaler) return value;
    const Vec2 reference = canvasScaler->referenceResolution;
    if (canvasScaler->matchWidthOrHeight == 0) {
        return reference.x * value / static_cast<float>(Screen::Width());
    }
    if (canvasScaler->matchWidthOrHeight == 1) {
        return reference.y * value / static_cast<float>(Screen::Height());
    }
    return value;
}

// The inverse: with the same numbers, 50 units become 1500 * 50 / 750 = 100 pixels. The reference
// side must not be zero, as it is the divisor.
float CUIForm::ChangeFormValueToScreen(float value) const {
    if (!canvasScaler) return value;
    const Vec2 reference = canvasScaler->referenceResolution;
    if (canvasScaler->matchWidthOrHeight == 0) {
        return static_cast<float>(Screen::Width()) * value / reference.x;
    }
    if (canvasScaler->matchWidthOrHeight == 1) {
        return static_cast<float>(Screen::Height()) * value / reference.y;
    }
    return value;
}

void CUIForm::SetPriority(enFormPriority priority) {
    if (m_priority == priority) return;
    m_priority = priority;
    // Recomputes the sorting order with the open order kept. That order is 0 until the form is
    // first opened, which `SetDisplayOrder` asserts against, so change the priority only after
    // opening.
    SetDisplayOrder(m_openOrder);
}

void CUIForm::RestorePriority() {
    SetPriority(m_defaultPriority);
}

// Activating clears only the custom reason: a form that is also hidden by another form stays
// hidden. With `m_alwaysKeepVisible` the node is still switched, but `Hide` and `Appear` do
// nothing.
void CUIForm::SetActive(bool active) {
    Utility::SetActiveEx(Ref<Node>(GetNode()), active);
    if (active) {
        Appear(HideByCustom);
    } else {
        Hide(HideByCustom);
    }
}

// The setting affects the forms below this one, so the manager has to work out all of them again.
// Without a manager only the setting changes.
void CUIForm::SetHideUnderForm(bool isHideUnderForm) {
    m_hideUnderForms = isHideUnderForm;
    if (CUIManager::HasInstance()) CUIManager::Instance()->ResetAllFormHideOrShowState();
}

// Appends without clearing, which lets `AddRelatedSceneCamera` extend the list of a scene that
// already has cameras.
void CUIForm::CollectCameras(Node& node, std::vector<Ref<Camera>>& cameras) {
    for (const Ref<Camera>& camera : node.GetComponentsInChildren<Camera>(Search::All)) {
        cameras.push_back(camera);
    }
}

void CUIForm::AddRelatedScene(const Ref<Node>& scene, std::string_view sceneName) {
    if (!scene) return;
    scene->SetName(std::string(sceneName));
    scene->SetParent(m_root, Keep::World);
    // Position and rotation are reset after the change of parent, so the scene sits at the origin
    // of `m_root` wherever it was before.
    scene->SetLocalPosition(Vec3(0));
    scene->SetLocalRotation(kNoRotation);
    m_relatedScenes.push_back(scene);
    // Added even when the scene has no cameras, so that an index means the same scene in both
    // lists.
    m_relatedSceneCamera.emplace_back();
    CollectCameras(*scene, m_relatedSceneCamera.back());
}

void CUIForm::AddRelatedSceneCamera(int index, const Ref<Node>& go) {
    if (!go || index < 0 || index >= static_cast<int>(m_relatedSceneCamera.size())) return;
    CollectCameras(*go, m_relatedSceneCamera[static_cast<std::size_t>(index)]);
}

// Compares with the name that `AddRelatedScene` gave the node. That method does not look for
// duplicates, so a caller that wants a scene only once asks here first.
bool CUIForm::IsRelatedSceneExist(std::string_view sceneName) const {
    return std::any_of(m_relatedScenes.begin(), m_relatedScenes.end(),
                       [&](const Ref<Node>& scene) { return scene && scene->Name() == sceneName; });
}

// Lasts until the form is next hidden or shown, because `ShowRelatedScenes` sets every camera of
// every related scene.
void CUIForm::SetSceneCameraEnable(int index, bool bEnable) {
    if (index < 0 || index >= static_cast<int>(m_relatedSceneCamera.size())) return;
    for (const Ref<Camera>& camera : m_relatedSceneCamera[static_cast<std::size_t>(index)]) {
        if (camera) camera->SetEnabled(bEnable);
    }
}

void CUIForm::AddASyncLoadedImage(const Ref<SpriteImage>& image, std::string_view prefabPath,
                                  bool needCached, bool unloadBelongedAssetBundleAfterLoaded,
                                  bool isShowSpecMatrial) {
    // There is one record per image: a second request for the same image updates its path and does
    // not queue it twice.
    const auto found =
        std::find_if(m_asyncLoadedImages.begin(), m_asyncLoadedImages.end(),
                     [&](const CASyncLoadedImage& record) { return record.m_image == image; });
    if (found != m_asyncLoadedImages.end()) {
        found->m_prefabPath = std::string(prefabPath);
        found->m_needCached = needCached;
        found->m_isShowSpecMatrial = isShowSpecMatrial;
        return;
    }
    m_asyncLoadedImages.push_back({image, std::string(prefabPath), needCached,
                                   unloadBelongedAssetBundleAfterLoaded, isShowSpecMatrial});
    if (image) {
        // Only the alpha is changed, so the image keeps its tint for when it is made visible
        // again.
        Color color = image->GetColor();
        color.a = 0;
        image->SetColor(color);
    }
}

}  // namespace plume
