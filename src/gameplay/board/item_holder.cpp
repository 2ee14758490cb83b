/*
 * Runs an item holder from the heap to the row: seven board events drive it, physics moves it
 * while it lies loose, and tweens move it on request. Each move has an arrival action, run once
 * whether the move ends or is cut short by another, and a finish that is kept until some move
 * completes. The spin comes from PlatformItemScale, which calls RotateAction for as long as the
 * holder is registered there. hadUse, set from outside, separates items in the row from loose ones
 * and decides which events a holder obeys.
 */
#include "gameplay/board/item_holder.h"

#include <any>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "gameplay/board/event_payload.h"
#include "gameplay/board/slot_pose.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

/// Closer than this along x and z, a target counts as straight above or below the holder.
constexpr float kSameSpotUnits = 0.001F;
/// The shuffle's kick, in units a second: straight up, then a random push of up to this much.
constexpr float kShuffleLift = 10;
constexpr float kShufflePush = 10;

}  // namespace

void PointCtrl::Created() {
    // May be null here, since the level builder adds the body after it has instantiated the
    // holder; GetRigid looks again later.
    rigid = GetNode().GetComponent<RigidBody>();
    Subscribe(true);
}

void PointCtrl::Destroyed() {
    Subscribe(false);
    // PlatformItemScale would otherwise keep a callback into a destroyed component.
    if (isRotating) StopRotion(true);
    _tweener.Kill();
}

// One list serves both directions, so a subscription added here is also removed on destruction.
void PointCtrl::Subscribe(bool on) {
    const auto apply = [on](std::string_view name, EventDispatcher::Listener listener) {
        if (on) {
            EventDispatcher::AddMessageListener(name, std::move(listener));
        } else {
            EventDispatcher::RemoveMessageListener(name, listener);
        }
    };
    apply(KeyName::DestroySelf, {this, &PointCtrl::DestroySelf});
    apply(KeyName::OutOfOrderFeatures, {this, &PointCtrl::OutOfOrderFeatures});
    apply(KeyName::TipsAddGo, {this, &PointCtrl::TipsAddGo});
    apply(KeyName::AllScrencGo, {this, &PointCtrl::AllScrencGo});
    apply(KeyName::SelfRotion, {this, &PointCtrl::OnSelfRotion});
    apply(KeyName::SetLayer, {this, &PointCtrl::SetLayer});
    apply(KeyName::AllItemRestLingt, {this, &PointCtrl::AllItemRestLingt});
}

void PointCtrl::Tick() {
    // The distance counts both ways, so y = -1001 and y = 1001 are both out. The flag lets the
    // event go out only once per holder.
    if (_isDestroy || std::abs(GetNode().Position().y) <= kFallOutHeight) return;
    _isDestroy = true;
    // The name goes along, so each holder with the same name, such as "Item_7", destroys itself,
    // including those in the row.
    EventDispatcher::Dispatch(KeyName::DestroySelf, GetNode().Name());
}

// Only a successful lookup is kept: while the model is missing, each call searches again. The
// collider and renderer getters work in the same way.
Ref<Node> PointCtrl::FindItem() {
    if (!item) item = GetNode().Find("Item");
    return item;
}

Ref<Collider> PointCtrl::GetItemMeshCollider() {
    if (!itemMeshCollider && FindItem()) itemMeshCollider = item->GetComponent<Collider>();
    return itemMeshCollider;
}

Ref<MeshRenderer> PointCtrl::GetItemMeshRenderer() {
    if (!itemMeshRenderer && FindItem()) itemMeshRenderer = item->GetComponent<MeshRenderer>();
    return itemMeshRenderer;
}

Ref<RigidBody> PointCtrl::GetRigid() {
    if (!rigid) rigid = GetNode().GetComponent<RigidBody>();
    return rigid;
}

// Must run after the outline material is in the player's data and before any highlight: OnSelect
// and LangTouchToDo hand these lists straight to the renderer. Without an outline material both
// lists are equal and the highlight changes nothing but the scale.
void PointCtrl::findItem() {
    rawMater.clear();
    if (const Ref<MeshRenderer> renderer = GetItemMeshRenderer()) rawMater = renderer->Materials();
    selectMater = rawMater;
    if (const auto& stroke = PlayerDataManger::Instance().StrokeMaterial) {
        selectMater.push_back(stroke);
    }
}

void PointCtrl::OnSelect() {
    if (const Ref<MeshRenderer> renderer = GetItemMeshRenderer())
        renderer->SetMaterials(selectMater);
}

void PointCtrl::LangTouchToDo(bool isSalcal) {
    const Ref<Node> holder = GetNode();
    if (isSalcal) {
        Tweens::Scale(holder, kHeldScale, kHeldSeconds);
        OnSelect();
        return;
    }
    // A move of the holder is no press tween: it is left to end as it must.
    if (!IsMoving()) Tweens::Kill(holder);
    StopRotion(true);
    // Ending the tween can leave the holder at a size between 1 and 1.5, so a loose item is set
    // back to 1. An item in the row keeps its own size there.
    if (!hadUse) holder->SetLocalScale(Vec3(1));
    if (const Ref<MeshRenderer> renderer = GetItemMeshRenderer()) renderer->SetMaterials(rawMater);
}

void PointCtrl::SetMaskItemLayer() {
    GetNode().SetLayer(kDroppingLayer);
    if (!FindItem()) return;
    item->SetLayer(kDroppingLayer);
    // Reaches the model's direct children only; deeper nodes keep their layer.
    for (const Ref<Node>& child : item->Children()) child->SetLayer(kDroppingLayer);
}

void PointCtrl::SetDefaultLayer() {
    GetNode().SetLayer(kPickableLayer);
    if (!FindItem()) return;
    item->SetLayer(kPickableLayer);
    for (const Ref<Node>& child : item->Children()) child->SetLayer(kPickableLayer);
}

void PointCtrl::MoveToPosition(Vec3 position, Action action, bool isRotation, float /*speed*/,
                               Action finish) {
    StartMove(position, std::move(action), isRotation, std::move(finish), std::nullopt);
}

void PointCtrl::EliminateMoveToPosition(Vec3 position, Action action, bool isRotation, float speed,
                                        Action finish) {
    StartMove(position, std::move(action), isRotation, std::move(finish), speed);
}

// Shared by both kinds of move; without a speed the move takes a fixed time whatever the distance.
// If move A with finish F1 is cut short by move B with finish F2, A's action runs at once, B's
// action runs on arrival, then F1 runs, and F2 is dropped.
void PointCtrl::StartMove(Vec3 position, Action action, bool isRotation, Action finish,
                          std::optional<float> speed) {
    if (!_finish) _finish = std::move(finish);
    if (_tweener.IsActive()) {
        _tweener.Kill();
        // Has to come before the new action is stored, which would overwrite the old one before it
        // had run.
        Arrive();
    }
    m_moveAction = std::move(action);
    m_moveRotates = isRotation;
    m_arrivalPending = true;

    const Ref<Node> holder = GetNode();
    const Vec3 here = holder->Position();
    Vec3 target = position;
    if (std::abs(here.x - target.x) <= kSameSpotUnits &&
        std::abs(here.z - target.z) <= kSameSpotUnits) {
        // The holder then stays where it is, height included, but a tween is still started,
        // because its completion is what runs the callbacks.
        target = here;
    }
    if (speed) {
        _tweener = Tweens::Move(holder, target, *speed).SetSpeedBased();
    } else {
        _tweener = Tweens::Move(holder, target, kMoveSeconds).SetEase(Ease::Linear);
    }
    _tweener.OnComplete({this, &PointCtrl::CompleteMove});
}

void PointCtrl::CompleteMove() {
    if (isRotating) {
        // Leaves the spin and joins it again without a notification, so scale and pose are not
        // reset. The stop must come first, as SelfRotion returns at once while isRotating is set.
        StopRotion(false);
        SelfRotion(nullptr);
    }
    Arrive();
    // Taken out and cleared before the call, so that a finish which starts a new move can store
    // that move's own finish.
    const Action finish = std::move(_finish);
    _finish = {};
    finish();
}

void PointCtrl::Arrive() {
    // Keeps the action to one run per move, whether CompleteMove or a following StartMove gets
    // here first.
    if (!m_arrivalPending) return;
    m_arrivalPending = false;
    const Action action = std::move(m_moveAction);
    m_moveAction = {};
    // Read before the action runs, because the action may start another move that overwrites the
    // members.
    const bool rotates = m_moveRotates;
    action();
    // This reaches the other holders too: those in the row that are not spinning join in, and
    // loose ones ignore it.
    if (rotates) EventDispatcher::Dispatch(KeyName::SelfRotion, true);
}

void PointCtrl::DragChangeScale() {
    const Ref<Node> holder = GetNode();
    holder->SetLocalScale(Vec3(1));
    Tweens::Scale(holder, kHeldScale, kHeldSeconds).OnComplete({holder, [holder] {
                                                                    Tweens::Scale(holder, 1,
                                                                                  kHeldSeconds);
                                                                }});
}

void PointCtrl::InvokeStopRotion() {
    CancelCalls({this, &PointCtrl::InvokeStopRotion});
    if (const Ref<RigidBody> body = GetRigid()) body->SetFrozen(Freeze::All);
}

void PointCtrl::SelfRotion(const Notification* notification) {
    if (!hadUse || isRotating) return;
    if (notification && FindItem()) {
        PlatformItemScale& pose = PlatformItemScale::Instance();
        const std::string& name = GetNode().Name();
        GetNode().SetLocalScale(Vec3(pose.GetItemScale(name)));
        const Vec3 angles = pose.GetItemRotate(name);
        Tweens::Kill(item);
        item->SetRotation(FromEuler(angles));
        // RotateAction sets the whole rotation each time, so x has to be remembered; the pose's y
        // and z last only until the first spin value arrives.
        rotateX = angles.x;
    }
    isRotating = true;
    PlatformItemScale::Instance().Rotate({this, &PointCtrl::RotateAction});
}

void PointCtrl::RotateAction(float value) {
    if (FindItem()) item->SetRotation(FromEuler({rotateX, value, 0}));
}

void PointCtrl::StopRotion(bool isFinish) {
    PlatformItemScale::Instance().StopRotate({this, &PointCtrl::RotateAction}, isFinish);
    isRotating = false;
}

void PointCtrl::DestroySelf(const Notification& notification) {
    if (GetNode().IsDoomed()) return;
    // With no text in the payload every holder goes; with "Item_4" only the holders of that name
    // do.
    if (const std::optional<std::string> name = TextOf(notification.Data);
        name && *name != GetNode().Name()) {
        return;
    }
    GetNode().Destroy();
}

void PointCtrl::SetLayer(const Notification& /*notification*/) {
    SetDefaultLayer();
}

void PointCtrl::AllItemRestLingt(const Notification& /*notification*/) {
    if (!hadUse) GetNode().SetLocalScale(Vec3(1));
    if (const Ref<MeshRenderer> renderer = GetItemMeshRenderer()) renderer->SetMaterials(rawMater);
}

void PointCtrl::OnSelfRotion(const Notification& notification) {
    SelfRotion(&notification);
}

void PointCtrl::TipsAddGo(const Notification& notification) {
    if (hadUse || GetNode().IsDoomed()) return;
    // A payload without text gives an empty optional, which equals no name, so nothing is added.
    if (TextOf(notification.Data) == GetNode().Name()) {
        PlayerDataManger::Instance().TipsGo.emplace_back(GetNode());
    }
}

void PointCtrl::AllScrencGo(const Notification& /*notification*/) {
    if (hadUse || GetNode().IsDoomed()) return;
    PlayerDataManger::Instance().AllScrencGo.emplace_back(GetNode());
}

void PointCtrl::OutOfOrderFeatures(const Notification& /*notification*/) {
    const Ref<RigidBody> body = GetRigid();
    if (hadUse || !body) return;
    Log::Info("可以触发乱序：" + GetNode().Name());
    // Both pushes add to the present velocity. Together they give 10 to 20 upward and at most 10
    // either way along x and z, so the kick never points down.
    body->AddVelocity({0, kShuffleLift, 0});
    body->AddVelocity({Random::Range(-1.F, 1.F) * kShufflePush,
                       Random::Range(0.F, 1.F) * kShufflePush,
                       Random::Range(-1.F, 1.F) * kShufflePush});
}

}  // namespace plume
