#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace plume {

class Collider;
class Material;
class MeshRenderer;
class Node;
class RigidBody;
struct Notification;

/// The behaviour of an item holder, the node named "Item_" + kind that carries an item's body
/// and has its model, named "Item", as its only child. It answers the board's item events,
/// shows the press highlight, makes the item's moves with one rule for cutting a running move
/// short, keeps the model turning with the row's spin while it lies in the row, and takes its
/// whole kind off the board when it falls out of the world.
class PointCtrl final : public Component {
public:
    /// Seconds of a timed move.
    static constexpr float kMoveSeconds = 0.15F;
    /// Scale and seconds of the long-press enlargement.
    static constexpr float kHeldScale = 1.5F;
    static constexpr float kHeldSeconds = 0.3F;
    /// Layers while the item is dropped, and once it can be picked.
    static constexpr int kDroppingLayer = 12;
    static constexpr int kPickableLayer = 0;
    /// A holder this far from the world's middle, in units along y, has fallen out.
    static constexpr float kFallOutHeight = 1000;

    /// The model, its collider and its renderer, looked up once.
    Ref<Node> FindItem();
    Ref<Collider> GetItemMeshCollider();
    Ref<MeshRenderer> GetItemMeshRenderer();
    /// The holder's body, looked up again when it has none yet.
    Ref<RigidBody> GetRigid();

    /// Captures the model's own materials and builds the set with the outline after them.
    void findItem();
    /// Shows the outline.
    void OnSelect();
    /// The long-press highlight: on, the holder grows to 1.5 and shows the outline; off, its
    /// tweens end, it leaves the spin, takes scale 1 unless it lies in the row, and shows its own
    /// materials.
    void LangTouchToDo(bool isSalcal);

    /// The holder, the model and the model's children to the dropping layer, or the pickable one.
    void SetMaskItemLayer();
    void SetDefaultLayer();

    /// Moves the holder to a world position in 0.15 s, linearly. A move that is running is cut
    /// short and its `action` runs at once (with "SelfRotion" if it had `isRotation`); the first
    /// pending `finish` waits for the last move to end. `speed` is not used.
    void MoveToPosition(Vec3 position, Action action, bool isRotation, float speed, Action finish);
    /// The same at `speed` units a second, with the default ease.
    void EliminateMoveToPosition(Vec3 position, Action action, bool isRotation, float speed,
                                 Action finish);
    /// Whether a move is under way.
    bool IsMoving() const { return _tweener.IsActive(); }

    /// The holder springs from 1 to 1.5 and back, 0.3 s each way. The board does not use it.
    void DragChangeScale();
    /// Drops a pending call of itself, then freezes the holder's body on every axis. The board
    /// does not use it.
    void InvokeStopRotion();

    /// Joins the row's spin; given a notification, first takes the row's scale and pose.
    void SelfRotion(const Notification* notification);
    void RotateAction(float value);
    void StopRotion(bool isFinish);

    // Event handlers.
    void DestroySelf(const Notification& notification);
    void SetLayer(const Notification& notification);
    void AllItemRestLingt(const Notification& notification);
    void OnSelfRotion(const Notification& notification);
    void TipsAddGo(const Notification& notification);
    void AllScrencGo(const Notification& notification);
    void OutOfOrderFeatures(const Notification& notification);

    /// The item owns a slot in the row.
    bool hadUse = false;
    bool isRotating = false;
    /// The model's angle about x while it spins, in degrees.
    float rotateX = 0;
    bool _isDestroy = false;
    std::vector<std::shared_ptr<Material>> rawMater;
    std::vector<std::shared_ptr<Material>> selectMater;

protected:
    void Created() override;
    void Destroyed() override;
    void Tick() override;

private:
    void StartMove(Vec3 position, Action action, bool isRotation, Action finish,
                   std::optional<float> speed);
    void CompleteMove();
    /// The arrival step of the move that runs or was cut short.
    void Arrive();
    void Subscribe(bool on);

    Ref<Node> item;
    Ref<MeshRenderer> itemMeshRenderer;
    Ref<Collider> itemMeshCollider;
    Ref<RigidBody> rigid;
    Tween _tweener;
    Action m_moveAction;
    bool m_moveRotates = false;
    bool m_arrivalPending = false;
    Action _finish;
};

}  // namespace plume
