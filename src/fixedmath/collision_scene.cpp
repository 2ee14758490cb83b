/*
 * Tests shapes against a fixed set of boxes in two passes: the quad-tree narrows a query to
 * candidate ids, then the boxes stored under those ids are tested exactly. `Init` fills the tree
 * and the id dictionary together, and the queries rely on both holding the same obstacles. The two
 * slide functions stand apart: they read no scene state and resolve one move against one shape, so
 * the caller picks the obstacle.
 */
#include "fixedmath/collision_scene.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "fixedmath/report.h"

namespace plume::GameLogic {

namespace {

/// The share of a rectangle's width that `IsContainRectCenter` takes as its radius.
const FixedNumber kCenterRadiusShare(0.2F);

/// A point in the frame of a box turned by `face` about `center`.
FixedVector ToBoxFrame(FixedVector point, FixedVector center, FixedNumber c, FixedNumber s) {
    // Turns the offset by +face: at a quarter turn c is 0 and s is 1, so (1, 0) becomes (0, 1). In
    // this frame the box is centred on the origin with its sides along the axes, and plain
    // comparisons with its half sizes suffice.
    const FixedVector d = point - center;
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

}  // namespace

FixedPhysSceneBlock::FixedPhysSceneBlock() = default;
FixedPhysSceneBlock::~FixedPhysSceneBlock() = default;

void FixedPhysSceneBlock::Init(const std::vector<FixedSceneBlock>& block_list) {
    FixedVector center;
    FixedVector size;
    if (block_list.empty()) {
        detail::ReportError("场景中没有任何障碍物，将无法确定范围");
    } else {
        // Starts from the first box, not from zero, so that a scene far from the origin is not
        // stretched to include it.
        FixedVector min = block_list.front().GetObb().MinAabbPoint();
        FixedVector max = block_list.front().GetObb().MaxAabbPoint();
        for (const FixedSceneBlock& block : block_list) {
            const FixedObb obb = block.GetObb();
            min = {FixedNumber::Min(min.x, obb.MinAabbPoint().x),
                   FixedNumber::Min(min.y, obb.MinAabbPoint().y)};
            max = {FixedNumber::Max(max.x, obb.MaxAabbPoint().x),
                   FixedNumber::Max(max.y, obb.MaxAabbPoint().y)};
        }
        center = (min + max) / FixedNumber(2);
        size = max - min;
        detail::ReportInfo(fmt::format("物理场景信息：矩形中心={}，矩形大小={}", center.ToString(),
                                       size.ToString()));
    }

    // The rectangle has to be final before the root is built, since the tree divides exactly this
    // area. With no obstacles it has size zero and the root stays empty.
    rect = FixedRect(center, size.x, size.y);
    root = std::make_unique<FixedQuadTreeNode>(0, rect);
    blockDic.clear();
    root->ClearBlocks();

    for (const FixedSceneBlock& block : block_list) {
        // An id already present leaves the first box in place and reports `added` as false.
        // Registering before `AddBlock` means that every id handed to the tree has its box in the
        // dictionary.
        const auto [place, added] = blockDic.try_emplace(block.GetId(), block);
        if (!added) {
            throw DataError(
                fmt::format("the collision scene has two obstacles of id {}", block.GetId()));
        }
        root->AddBlock(block.GetId(), place->second.GetObb());
    }
}

bool FixedPhysSceneBlock::IsIntersectBlocks(const FixedRect& _rect) const {
    if (!root) return false;
    FixedIdSet candidates;
    root->QueryBlock(_rect, candidates);
    for (const std::uint32_t id : candidates) {
        const auto found = blockDic.find(id);
        // The tree's answer only nominates boxes; this exact test decides, and the first hit ends
        // the search.
        if (found != blockDic.end() && found->second.GetObb().IsIntersectObb(_rect.Obb())) {
            return true;
        }
    }
    return false;
}

// For a width of 10 the radius is raw 13107 × 10 = 131070, about 1.99997. The height plays no
// part.
bool FixedPhysSceneBlock::IsContainRectCenter(const FixedRect& _rect) const {
    if (!root) return false;
    const FixedCircle circle(_rect.Center(), kCenterRadiusShare * _rect.SizeX());
    // By the circle, not the rectangle: a flat rectangle does not hold the whole circle.
    FixedIdSet candidates;
    root->QueryBlock(circle, candidates);
    for (const std::uint32_t id : candidates) {
        const auto found = blockDic.find(id);
        if (found != blockDic.end() && found->second.GetObb().IsIntersectCircle(circle)) {
            return true;
        }
    }
    return false;
}

FixedCircle FixedPhysSceneBlock::MoveSlideInternal_CircleWithObb(const FixedObb& obb,
                                                                 const FixedCircle& old_circle,
                                                                 FixedVector motion) {
    const FixedNumber r = old_circle.radius;
    const FixedNumber c = FixedNumber::Cos(obb.Face());
    const FixedNumber s = FixedNumber::Sin(obb.Face());
    const FixedVector moved = old_circle.center + motion;

    const FixedVector old = ToBoxFrame(old_circle.center, obb.Center(), c, s);
    FixedVector next = ToBoxFrame(moved, obb.Center(), c, s);
    const FixedNumber hx = obb.SizeX() / 2;
    const FixedNumber hy = obb.SizeY() / 2;
    const FixedNumber zero = FixedNumber::Zero;
    const bool besideX = -hx <= old.x && old.x <= hx;
    const bool besideY = -hy <= old.y && old.y <= hy;

    // The side is chosen by the old centre, so a move that crosses the box still ends on the side
    // it came from. With half sizes 2 and 1, radius 0.5, old (1, 3) and motion (1, -2.5), the
    // moved point (2, 0.5) becomes (2, 1.5). An old centre inside the box passes both beside
    // tests, and the y faces win; the x cases are reached only from beyond the x faces.
    if (old.y >= zero && besideX) {
        next.y = hy + r;
    } else if (old.y <= zero && besideX) {
        next.y = -hy - r;
    } else if (old.x >= zero && besideY) {
        next.x = hx + r;
    } else if (old.x <= zero && besideY) {
        next.x = -hx - r;
    }

    // The same rotation with the angle negated undoes `ToBoxFrame`; the centre is added after
    // turning, as it was subtracted before.
    const FixedNumber backC = FixedNumber::Cos(-obb.Face());
    const FixedNumber backS = FixedNumber::Sin(-obb.Face());
    const FixedVector world =
        FixedVector(backC * next.x - backS * next.y, backS * next.x + backC * next.y) +
        obb.Center();
    return {world, r};
}

FixedCircle FixedPhysSceneBlock::MoveSlideInternal_CircleWithCircle(const FixedCircle& block_circle,
                                                                    const FixedCircle& old_circle,
                                                                    FixedVector motion) {
    const FixedVector moved = old_circle.center + motion;
    const FixedVector d = moved - block_circle.center;
    const FixedNumber length = d.GetLength();
    const FixedVector normal = d.Normalized();
    // Positive only when the circles overlap after the move. Radii 2 and 1 with the centres 2
    // apart give depth 1, which pushes the moved centre out to distance 3; a negative depth is cut
    // to zero below and the move stands.
    const FixedNumber depth = (block_circle.radius + old_circle.radius) - length;
    return {moved + normal * FixedNumber::Max(depth, FixedNumber::Zero), old_circle.radius};
}

}  // namespace plume::GameLogic
