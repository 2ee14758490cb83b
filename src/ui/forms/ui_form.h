#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/pools/pool_item_handle.h"
#include "resources/assets/asset_task.h"
#include "ui/forms/ui_component.h"

namespace plume {

class Camera;
class CanvasScaler;
class GraphicRaycaster;
class OrvelGraphicRaycaster;
class SpriteImage;

/// The thousands of a form's sorting order.
enum class enFormPriority {
    Priority0,
    Priority1,
    Priority2,
    Priority3,
    Priority4,
    Priority5,
    Priority6,
    Priority7,
    Priority8,
    Priority9,
    Loading,
};

/// Why a form is hidden; a bit set. A form shows only when no bit is set.
enum enFormHideFlag : int {
    HideByCustom = 1,
    HideByOtherForm = 2,
};

enum class enFormFadeAnimationType { None, Animation, Animator };
enum class enFormEventType { Open, Close };

/// One screen or overlay on a canvas of its own: the component at the root of every form
/// template, beside its `Canvas`, `CanvasScaler` and raycaster. The template sets how the form
/// sorts, hides and takes input; `CUIManager` opens, orders, hides and closes it, and the form
/// applies that to its canvas and passes it on to its widgets (`CUIComponent`), which register
/// with it. It holds the load task of its template, so that the task is swept only once no form
/// of it is left. Main thread only.
class CUIForm final : public Component {
public:
    static constexpr std::string_view kTypeName = "CUIForm";

    /// The three factors of the sorting order: 10000 for an overlay, 1000 a priority step and 10
    /// an open-order step.
    static constexpr int c_openOrderMask = 10;
    static constexpr int c_priorityOrderMask = 1000;
    static constexpr int c_overlayOrderMask = 10000;
    /// After-frame updates after which a world canvas put on the screen goes back to the world.
    static constexpr int c_renderModeRevertCounter = 30;

    /// A world position to give a widget in the next two after-frame updates.
    struct CInitWidgetPosition {
        Ref<Node> m_widget;
        Vec3 m_worldPosition{0};
        int m_renderFrameStamp = 0;
    };

    /// An image that waits for a picture; nothing fills these in.
    struct CASyncLoadedImage {
        Ref<SpriteImage> m_image;
        std::string m_prefabPath;
        bool m_needCached = false;
        bool m_unloadBelongedAssetBundleAfterLoaded = false;
        bool m_isShowSpecMatrial = false;
    };

    // Settings, from the template.

    /// The canvas units that `MatchScreen` gives the scaler.
    Vec2 m_referenceResolution{750, 1334};
    /// Whether an open form may be reopened to the top.
    bool m_isSingleton = true;
    /// Whether the forms below get no input while this one is visible and takes it.
    bool m_isModal = true;
    enFormPriority m_priority = enFormPriority::Priority3;
    /// Opening a form of group g > 0 closes the other open forms of that group.
    int m_group = 0;
    /// Whether the raycaster stays off.
    bool m_disableInput = false;
    /// Whether every form below is hidden while this one is visible.
    bool m_hideUnderForms = false;
    /// Whether `Hide` and `Appear` do nothing.
    bool m_alwaysKeepVisible = false;
    /// Whether `Close` does nothing.
    bool m_isAlwaysExit = false;
    /// Whether it is pooled rather than destroyed when removed; the opener's choice wins.
    bool m_useFormPool = false;
    /// Read by `CUIManager::GetTopForm`.
    bool m_isExceptionOfRaycastSorting = false;
    bool m_enableMultiClickedEvent = true;
    enFormFadeAnimationType m_formFadeInAnimationType = enFormFadeAnimationType::None;
    std::string m_formFadeInAnimationName;
    Ref<CUIComponent> m_formFadeInAnimationScript;
    enFormFadeAnimationType m_formFadeOutAnimationType = enFormFadeAnimationType::None;
    std::string m_formFadeOutAnimationName;
    Ref<CUIComponent> m_formFadeOutAnimationScript;
    /// The parent of related scenes.
    Ref<Node> m_root;

    // The manager's side

    /// Loads the template and makes a copy of it; null, logged, when the template is missing or
    /// its root has no form.
    static CUIForm* LoadRes(std::string_view formPath);

    /// Puts the canvas on the camera (none: an overlay), then opens the form.
    void Open(std::string_view formPath, Camera* camera, int sequence, bool exist, int openOrder);
    /// Resets the state and applies the order; then, unless the form was open already (`exist`),
    /// initialises it the first time and calls the widgets' `OnOpen`.
    void Open(int sequence, bool exist, int openOrder);
    /// The sorting order of the form and its widgets from its priority and open order.
    void SetDisplayOrder(int openOrder);
    /// Marks the form closing and calls the widgets' `OnClose` at once, unless it is closing or
    /// closed already or `m_isAlwaysExit` is set.
    void Close();
    /// Closing to closed, and `UIEventID::UI_FORM_CLOSED` with the path on the event router.
    bool TurnToClosed(bool ignoreFadeOut);
    /// Sets or clears a reason to hide; the form hides when the first is set and shows when the
    /// last is cleared.
    void Hide(enFormHideFlag hideFlag, bool dispatchVisibleChangedEvent = true);
    void Appear(enFormHideFlag hideFlag, bool dispatchVisibleChangedEvent = true);
    /// The widgets' per-frame hooks; hidden forms too.
    void CustomUpdate();
    /// Deferred positions, a requested re-tiling, a render-mode revert, then the widgets'
    /// after-frame hooks.
    void CustomLateUpdate();
    void SetCanvasEnable(bool bEnable);
    /// The first time: registers every widget, active or not, in the order of the tree.
    void Initialize();
    /// Lets go of every widget and drops the lists.
    void UnInitialize();
    void OnScreenResolutionChanged();
    /// 1, -1 or 0 as this form sorts above, below or with the other.
    int CompareTo(const CUIForm& uiForm) const;

    // The widgets' side

    void AddUIComponent(CUIComponent& uiComponent);
    void RemoveUIComponent(CUIComponent& uiComponent);
    void InitializeComponent(Node& root);
    void UnInitializeComponent(Node& root);

    /// Asks the tile raycaster to re-tile two after-frame updates from now.
    void RequestOrvelGraphicRaycasterUpdateTiles();
    bool IsUseOrvelGraphicRaycaster() const;
    /// Puts the widget at the world position in this after-frame update and the next.
    void InitializeWidgetPosition(const Ref<Node>& widget, Vec3 worldPosition);

    /// The canvas's camera; null for an overlay.
    Camera* GetCamera() const;
    bool IsOverlay() const;
    RenderMode GetRenderMode() const;
    /// Switches the canvas; to a screen mode, it also asks for a re-tiling.
    void ChangeRenderMode(RenderMode targetMode);
    bool IsCanvasEnabled() const;

    GraphicRaycaster* GetGraphicRaycaster() const { return graphicRaycaster.Get(); }
    CanvasScaler* GetCanvasScaler() const { return canvasScaler.Get(); }
    Canvas* GetCanvas() const { return canvas.Get(); }
    int GetSortingOrder() const { return m_sortingOrder; }
    int GetSequence() const { return m_sequence; }
    int GetOpenOrder() const { return m_openOrder; }
    const std::string& GetFormPath() const { return m_formPath; }
    bool IsHided() const { return m_isHided; }
    int HideFlags() const { return m_hideFlags; }
    bool IsClosed() const { return m_isClosed; }
    bool IsNeedClose() const { return m_isNeedClose; }
    bool IsInFadeIn() const { return m_isInFadeIn; }
    bool IsInFadeOut() const { return m_isInFadeOut; }
    bool IsInitialized() const { return m_isInitialized; }
    /// The registered widgets, in registration order.
    const std::vector<Ref<CUIComponent>>& UIComponents() const { return m_uiComponents; }

    /// The scaler's reference resolution; (0, 0) without a scaler.
    Vec2 GetReferenceResolution() const;
    /// Gives the scaler `m_referenceResolution`, scaling with the screen.
    void MatchScreen();
    /// Screen pixels to canvas units along the side that the scaler keeps, and back.
    float ChangeScreenValueToForm(float value) const;
    float ChangeFormValueToScreen(float value) const;

    void SetPriority(enFormPriority priority);
    void RestorePriority();
    int CalculateSortingOrder(enFormPriority priority, int openOrder) const;
    /// Switches the node, then shows or hides the form for its own reason.
    void SetActive(bool active);
    /// Sets `m_hideUnderForms` and has the manager hide and show again.
    void SetHideUnderForm(bool isHideUnderForm);

    /// Renames the scene, puts it under `m_root` and takes note of its cameras; related scenes
    /// are shown and hidden with the form.
    void AddRelatedScene(const Ref<Node>& scene, std::string_view sceneName);
    void AddRelatedSceneCamera(int index, const Ref<Node>& go);
    bool IsRelatedSceneExist(std::string_view sceneName) const;
    void SetSceneCameraEnable(int index, bool bEnable);

    /// Notes an image that waits for a picture, and makes it transparent meanwhile.
    void AddASyncLoadedImage(const Ref<SpriteImage>& image, std::string_view prefabPath,
                             bool needCached, bool unloadBelongedAssetBundleAfterLoaded,
                             bool isShowSpecMatrial);

    void SetCanChangeCameraTypeInBattle(bool canChange) {
        m_isCanChangeCameraTypeInBattle = canChange;
    }
    bool GetCanChangeCameraTypeInBattle() const { return m_isCanChangeCameraTypeInBattle; }

    // Forms never fade.
    bool IsNeedFadeIn() const { return false; }
    bool IsNeedFadeOut() const { return false; }
    void StartFadeIn() {}
    void StartFadeOut() {}
    void UpdateFadeIn() {}
    void UpdateFadeOut() {}
    void RePlayFadIn() {}

    /// The load task of the template; the form holds it while it lives.
    const PoolItemHandle<AB::CAsset>& asset() const { return _asset; }
    /// Lets go of the task that it held, and holds this one.
    void SetAsset(PoolItemHandle<AB::CAsset> handle);

    void Describe(Fields& fields) override;

protected:
    /// Finds the canvas, its scaler and its raycaster, before any widget registers.
    void Created() override;
    /// Uninitialises the form and lets go of its template.
    void Destroyed() override;

private:
    void FindCanvasComponents();
    void ReleaseAsset();
    static void CollectCameras(Node& node, std::vector<Ref<Camera>>& cameras);
    void ShowRelatedScenes(bool shown);

    bool m_isCanChangeCameraTypeInBattle = true;

    std::string m_formPath;
    enFormPriority m_defaultPriority = enFormPriority::Priority3;
    int m_sequence = 0;
    int m_openOrder = 0;
    int m_sortingOrder = 0;
    bool m_isHided = false;
    int m_hideFlags = 0;
    bool m_isNeedClose = false;
    bool m_isClosed = false;
    bool m_isInFadeIn = false;
    bool m_isInFadeOut = false;
    bool m_isInitialized = false;
    int m_renderFrameStamp = 0;
    int m_clickedEventDispatchedCounter = 0;
    bool m_bUpdateUIComponents = false;
    bool m_bLateUpdateUIComponents = false;
    int m_requestOrvelGraphicRaycasterUpdateTilesFrameStamp = 0;
    int m_renderModeRevertCounter = 0;

    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<OrvelGraphicRaycaster> orvelGraphicRaycaster;

    /// Whether the widget lists exist: from creation until `UnInitialize`.
    bool m_hasLists = true;
    std::vector<Ref<CUIComponent>> m_uiComponents;
    std::vector<Ref<CUIComponent>> m_customUpdateUIComponents;
    std::vector<Ref<CUIComponent>> m_customLateUpdateUIComponents;
    std::vector<Ref<Node>> m_relatedScenes;
    std::vector<std::vector<Ref<Camera>>> m_relatedSceneCamera;
    std::vector<CInitWidgetPosition> m_initWidgetPositions;
    std::vector<CASyncLoadedImage> m_asyncLoadedImages;
    std::map<std::string, Ref<Node>, std::less<>> m_loadedSpriteDictionary;

    PoolItemHandle<AB::CAsset> _asset;
};

}  // namespace plume
