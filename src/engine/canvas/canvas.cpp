/*
 * Places a canvas, and rebuilds its draw list only when something that it shows has changed.
 * Refresh is the centre: it places the node, hands camera, order and visibility to the list, then
 * compares a hash of the tree, the Signature, with that of the last build. If they differ or the
 * canvas is dirty, Rebuild has a CanvasPainter walk the tree and paint. Nested canvases without
 * override are drawn into the list of a canvas above, and mode, camera and scaler are taken from
 * the outermost one. The walks of Signature and of the painter must cover the same nodes.
 */
#include "engine/canvas/canvas.h"

#include <bit>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/graphic_painter.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/selectable.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/typesetter.h"

namespace plume {

namespace {

/// Placements this close count as the same, so that rounding cannot make a canvas move forever.
constexpr float kPlacementTolerance = 1e-4F;

// The old hash takes part in each step, so the order of the values counts too, not just which they
// are.
void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
}

bool Near(Vec3 a, Vec3 b) {
    const Vec3 d = glm::abs(a - b);
    // The tolerance grows with the distance from the origin, as float rounding does: 0.0001 for a
    // length up to 1, but 0.1 for a length of 1000.
    const float scale = std::max(1.0F, glm::length(b));
    return d.x <= kPlacementTolerance * scale && d.y <= kPlacementTolerance * scale &&
           d.z <= kPlacementTolerance * scale;
}

bool Near(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the product is dropped.
    return std::abs(glm::dot(a, b)) >= 1 - kPlacementTolerance * kPlacementTolerance;
}

/// Whether the node starts a list of its own, so that its parent's canvas leaves it out.
bool OwnsList(const Node& node) {
    // A disabled canvas starts no list, and its node is then drawn as part of the canvas above.
    // The painter and Signature both stop at such a node through this test.
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    return canvas && canvas->IsEnabled() && canvas->IsRootOrOverriding();
}

float SurfaceScale() {
    const Renderer* renderer = Renderer::Existing();
    return renderer ? renderer->SurfaceScale() : 1;
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) return rect;
    const Vec2 low = glm::max(clip->min, rect.min);
    const Vec2 high = glm::min(clip->Max(), rect.Max());
    // Areas that do not meet give an empty rectangle, not one of negative size: 0 to 10 with 20 to
    // 30 has the low edge 20 and the high edge 10, which is raised to 20.
    return Rect::FromCorners(low, glm::max(low, high));
}

}  // namespace

/// Walks a canvas's tree in drawing order and has each graphic draw.
class CanvasPainter {
public:
    CanvasPainter(Canvas& canvas) : m_canvas(canvas), m_painter(*canvas.m_list, canvas) {
        // Counts surface pixels for each canvas unit: a canvas scale of 2 on a surface scale of
        // 1.5 gives 3.
        m_painter.SetPixelsPerUnit(canvas.ScaleFactor() * SurfaceScale());
        m_painter.SetSurfaceScale(SurfaceScale());
    }

    void Run() {
        Node& root = m_canvas.GetNode();
        const Node* parent = root.Parent().Get();
        // The walk meets only groups from the canvas's own node down, so the alpha of those above
        // is fetched here. Masks and sink offsets from above are not carried in: clip and shift
        // start empty.
        const float alpha = parent ? CanvasGroup::At(*parent).alpha : 1;
        Visit(root, alpha, std::nullopt, true, Vec3(0));
    }

private:
    // Alpha, clip and shift are passed by value, so what a node changes reaches its own subtree
    // and not its siblings. A node's graphics are painted before its children, which therefore lie
    // on top.
    void Visit(Node& node, float alpha, std::optional<Rect> clip, bool isRoot, Vec3 shift) {
        if (!node.IsActive()) return;
        if (!isRoot && OwnsList(node)) return;
        if (const Vec2 sink = Selectable::SinkOffsetOf(node); sink != Vec2(0)) {
            // The 0 as fourth part makes this a direction: the node's scale and rotation apply to
            // the offset, its position does not. The shift adds up on the way down, so whatever
            // lies below a sunken control moves with it.
            shift += Vec3(node.WorldMatrix() * Vec4(sink, 0, 0));
        }
        bool showGraphics = true;
        std::optional<Rect> childClip = clip;
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component& component = node.ComponentAt(i);
            if (!component.IsEnabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
                // Under an alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
                // parents.
                alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            } else if (auto* mask = dynamic_cast<RectMask*>(&component)) {
                // Cuts only the children; the node's own graphics keep the clip that came from
                // above.
                childClip = Intersect(clip, ScreenRect::Bounds(node));
                if (auto* shaped = dynamic_cast<Mask*>(mask))
                    showGraphics = shaped->showMaskGraphic;
            }
        }
        // A second pass, because a group or mask may stand after the graphic among the components
        // and must still count for it.
        for (int i = 0; i < node.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
            if (!graphic || !graphic->IsActive()) continue;
            // The depth is the graphic's index in m_graphics. It is set before the test for
            // visibility, so a graphic that is transparent or hidden by its mask is still listed,
            // with depth and clip, and only its painting is left out.
            graphic->m_depth = static_cast<int>(m_canvas.m_graphics.size());
            graphic->m_screenClip = clip;
            m_canvas.m_graphics.emplace_back(*graphic);
            const float shown = alpha * graphic->GetColor().a * graphic->Tint().a;
            if (!showGraphics || shown <= 0) continue;
            m_painter.Begin(node, alpha, graphic->GetEffect(), clip, shift);
            graphic->Paint(m_painter);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            Visit(node.Child(i), alpha, childClip, false, shift);
        }
    }

    Canvas& m_canvas;
    GraphicPainter m_painter;
};

Canvas::Canvas() : m_list(std::make_unique<CanvasDrawList>()) {
    // Hidden until Refresh finds the canvas active and drawing a list of its own.
    m_list->SetVisible(false);
}

Canvas::~Canvas() = default;

void Canvas::SetMode(RenderMode mode) {
    m_mode = mode;
    SetDirty();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    m_camera = std::move(camera);
    SetDirty();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    SetDirty();
}

int Canvas::SortingOrder() const {
    return m_sortingOrder;
}

void Canvas::SetSortingOrder(int order) {
    m_sortingOrder = order;
    // Goes straight to the list, as the order changes nothing in what has been painted and needs
    // no rebuild.
    m_list->SetSortingOrder(order);
}

void Canvas::SetOverrideSorting(bool override) {
    m_overrideSorting = override;
    SetDirty();
}

bool Canvas::IsRootOrOverriding() const {
    if (m_overrideSorting) return true;
    const Ref<Node> parent = GetNode().Parent();
    // Starts at the parent, so that the canvas does not find itself.
    return !parent || !parent->GetComponentInParents<Canvas>();
}

// Starts at this canvas's own node, so a root or overriding canvas gets itself.
Canvas& Canvas::ListOwner() {
    for (Node* node = &GetNode(); node; node = node->Parent().Get()) {
        const Ref<Canvas> canvas = node->GetComponent<Canvas>();
        if (canvas && canvas->IsRootOrOverriding()) return *canvas;
    }
    return *this;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Node* node = GetNode().Parent().Get(); node; node = node->Parent().Get()) {
        // Goes on to the top without stopping, so the last canvas found is the outermost, even if
        // one between overrides sorting.
        if (const Ref<Canvas> canvas = node->GetComponent<Canvas>()) root = canvas.Get();
    }
    return *root;
}

float Canvas::ScaleFactor() {
    Canvas& root = RootCanvas();
    const Ref<CanvasScaler> scaler = root.GetNode().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1;
    const Camera* camera = root.ViewCamera();
    // Without a camera the whole screen is the area to fit; with one, only the part that it draws
    // to.
    return scaler->ScaleFor(camera ? camera->PixelRect().size : Vec2(Screen::Size()));
}

bool Canvas::IsOverlay() {
    // Also true of a canvas whose mode wants a camera when none is to be had.
    return ViewCamera() == nullptr;
}

Camera* Canvas::ViewCamera() {
    Canvas& root = RootCanvas();
    if (root.m_mode == RenderMode::ScreenOverlay) return nullptr;
    Camera* camera = root.m_camera.Get();
    if (root.m_mode == RenderMode::World && !camera) return Camera::Main().Get();
    return camera;
}

Vec2 Canvas::ToScreen(Vec3 world) {
    if (Camera* camera = ViewCamera()) return Vec2(camera->WorldToScreenPoint(world));
    // Place lays an overlay out with one world unit to the pixel, so its world positions are
    // screen positions already.
    return Vec2(world);
}

void Canvas::Place() {
    Canvas& root = RootCanvas();
    // Nested canvases and those in the world keep the placement that they were given.
    if (&root != this || m_mode == RenderMode::World) return;
    const float scale = ScaleFactor();
    Camera* camera = ViewCamera();
    Vec2 pixels{Screen::Size()};
    // An overlay is centred on the screen: at 1920 by 1080 with a scale of 1.5 it stands at (960,
    // 540) and measures 1280 by 720 units.
    Vec3 position{pixels * 0.5F, 0};
    Quat rotation = kNoRotation;
    float worldScale = scale;
    if (camera) {
        const Rect view = camera->PixelRect();
        pixels = view.size;
        const Node& eye = camera->GetNode();
        rotation = eye.Rotation();
        position = eye.Position() + rotation * kForward * m_planeDistance;
        // The height that the camera sees at the plane's distance, in world units. The canvas is
        // scaled to fill it: an orthographic size of 5 over 1000 pixels at scale 2 gives 10 / 1000
        // * 2 = 0.02, and the canvas's 500 units then span 10.
        const float height =
            camera->projection == Projection::Orthographic
                ? 2 * camera->orthographicSize
                : 2 * m_planeDistance * std::tan(camera->fieldOfView * 0.5F * kPi / 180);
        worldScale = pixels.y > 0 ? height / pixels.y * scale : 0;
    }
    Node& node = GetNode();
    // With both anchors in one point the size delta is the whole size, whatever rectangle the
    // parent has.
    if (node.AnchorMin() != Vec2(0) || node.AnchorMax() != Vec2(0)) node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0.5F, 0.5F});
    node.SetSizeDelta(scale > 0 ? pixels / scale : Vec2(0));
    if (!Near(node.Rotation(), rotation)) node.SetRotation(rotation);
    const Ref<Node> parent = node.Parent();
    const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    Vec3 local{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Takes out the parent's scale: a world scale of 1 under a parent of 2 needs 0.5. An axis
        // that the parent flattens to 0 cannot be made up for and gets 0.
        local[axis] = above[axis] != 0 ? worldScale / above[axis] : 0;
    }
    if (!Near(node.LocalScale(), local)) node.SetLocalScale(local);
    if (!Near(node.Position(), position)) node.SetPosition(position);
}

// Hashes what the painted list depends on, so that changes are noticed without the canvas being
// told. Whatever else the painter comes to read must be mixed in here or mark the canvas dirty, or
// the list goes stale.
std::uint64_t Canvas::Signature() {
    std::uint64_t hash = 0;
    Mix(hash, static_cast<std::uint64_t>(m_mode));
    Mix(hash, reinterpret_cast<std::uintptr_t>(ViewCamera()));
    Mix(hash, std::bit_cast<std::uint32_t>(ScaleFactor() * SurfaceScale()));
    if (Camera* camera = ViewCamera()) {
        Mix(hash, camera->GetNode().PlacementRevision());
        Mix(hash, std::bit_cast<std::uint32_t>(camera->orthographicSize));
        Mix(hash, std::bit_cast<std::uint32_t>(camera->fieldOfView));
    }
    Mix(hash, Label::PlayerLanguageRevision());
    Mix(hash, Selectable::SinkRevision());
    if (Typesetter* typesetter = Typesetter::Existing()) {
        Mix(hash, typesetter->Atlas().Generation());
    }
    struct Walk {
        std::uint64_t& hash;
        void operator()(Node& node, bool isRoot) const {
            // Comes before the test for activity, so that even inactive children count by their
            // presence and order.
            Mix(hash, reinterpret_cast<std::uintptr_t>(&node));
            if (!node.IsActive()) return;
            if (!isRoot && OwnsList(node)) return;
            Mix(hash, node.PlacementRevision());
            for (int i = 0; i < node.ComponentCount(); ++i) {
                Component& component = node.ComponentAt(i);
                Mix(hash, component.IsActive() ? 1 : 2);
                if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
                    Mix(hash, graphic->Revision());
                } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
                    Mix(hash, std::bit_cast<std::uint32_t>(group->alpha));
                    Mix(hash, group->ignoreParentGroups ? 3 : 4);
                } else if (const auto* mask = dynamic_cast<const Mask*>(&component)) {
                    Mix(hash, mask->showMaskGraphic ? 5 : 6);
                }
            }
            for (int i = 0; i < node.ChildCount(); ++i) (*this)(node.Child(i), false);
        }
    };
    Node& root = GetNode();
    if (const Ref<Node> parent = root.Parent()) {
        // Matches the alpha that the painter starts with, which lies outside the walk below.
        Mix(hash, std::bit_cast<std::uint32_t>(CanvasGroup::At(*parent).alpha));
    }
    Walk{hash}(root, true);
    return hash;
}

void Canvas::Rebuild() {
    // Takes back the depth of all graphics of the last build first; those still in the tree get a
    // new one from the painter, and those that have left keep -1.
    for (const Ref<Graphic>& graphic : m_graphics) {
        if (Graphic* living = graphic.Get()) living->m_depth = -1;
    }
    m_graphics.clear();
    m_list->Clear();
    // Puts the list's state back to plain, so that nothing set for the last graphic painted
    // carries over into the new build.
    m_list->SetTexture(nullptr);
    m_list->SetClip(std::nullopt);
    m_list->SetEffect(Effect2D::Normal);
    CanvasPainter(*this).Run();
}

void Canvas::Refresh() {
    if (!IsActive() || !IsRootOrOverriding()) return;
    // Must come before Signature, which covers the node's placement; otherwise the canvas's own
    // move would look like a change at the next Refresh.
    Place();
    Camera* camera = ViewCamera();
    // Camera, order and visibility are brought up to date before the early return, so they take
    // effect even when nothing is rebuilt.
    if (m_list->GetCamera().Get() != camera) m_list->SetCamera(camera);
    if (m_list->SortingOrder() != m_sortingOrder) m_list->SetSortingOrder(m_sortingOrder);
    if (!m_list->IsVisible()) m_list->SetVisible(true);
    const std::uint64_t signature = Signature();
    if (!m_dirty && m_builtSignature == signature) return;
    // Cleared before the build, so that a mark set during painting lasts until the next Refresh.
    m_dirty = false;
    m_builtSignature = signature;
    Rebuild();
}

void Canvas::Enabled() {
    CanvasSystem::Instance().Add(*this);
    m_dirty = true;
    // Builds the list at once; the mark above forces this even if the signature is the same as
    // before.
    Refresh();
}

void Canvas::Disabled() {
    if (CanvasSystem* system = CanvasSystem::Existing()) system->Remove(*this);
    // The list is only hidden and keeps its content, while Enabled has it built anew.
    m_list->SetVisible(false);
    ListOwner().SetDirty();
}

void Canvas::Destroyed() {
    for (const Ref<Graphic>& graphic : m_graphics) {
        // Graphics may outlive the canvas, and must not keep a depth in a list that is gone.
        if (Graphic* living = graphic.Get()) living->m_depth = -1;
    }
    m_graphics.clear();
}

void Canvas::Describe(Fields& fields) {
    fields.AddEnum("mode", m_mode, {"ScreenOverlay", "ScreenCamera", "World"});
    fields.Add("camera", m_camera);
    fields.Add("planeDistance", m_planeDistance);
    fields.Add("sortingOrder", m_sortingOrder);
    fields.Add("overrideSorting", m_overrideSorting);
}

}  // namespace plume
