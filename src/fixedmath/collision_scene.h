#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "fixedmath/fixed_circle.h"
#include "fixedmath/fixed_obb.h"
#include "fixedmath/fixed_rect.h"
#include "fixedmath/quad_tree_node.h"

namespace plume::GameLogic {

/// An obstacle of a collision scene: an id, unique within the scene, and a box.
class FixedSceneBlock {
public:
    FixedSceneBlock(std::uint32_t _id, const FixedObb& _obb) : id(_id), obb(_obb) {}

    std::uint32_t GetId() const { return id; }
    FixedObb GetObb() const { return obb; }

private:
    std::uint32_t id;
    FixedObb obb;
};

/// A static 2D collision scene: obstacles registered once, sorted into a quad-tree over the
/// rectangle that bounds them all, and asked whether a shape meets any of them. One thread at a
/// time. Before `Init`, and after an `Init` with no obstacles, every query finds nothing.
class FixedPhysSceneBlock {
public:
    FixedPhysSceneBlock();
    ~FixedPhysSceneBlock();

    /// The bounding rectangle of all obstacles.
    const FixedRect& Rect() const { return rect; }
    /// The tree, or none before `Init`.
    const FixedQuadTreeNode* Root() const { return root.get(); }

    /// Replaces the scene by these obstacles. An empty list logs an error and leaves a scene of
    /// size zero at the origin. An id that is already there throws `DataError`, and the obstacles
    /// before it stay registered.
    void Init(const std::vector<FixedSceneBlock>& block_list);

    /// Whether the rectangle meets any obstacle; touching counts.
    bool IsIntersectBlocks(const FixedRect& _rect) const;
    /// Whether any obstacle meets the circle around the rectangle's centre whose radius is 0.2 of
    /// its width (the float 0.2, raw 13107, so just under a fifth).
    bool IsContainRectCenter(const FixedRect& _rect) const;

    /// The circle moved by `motion` and set just outside the face of the box that its old centre
    /// faces, keeping its moved position along that face. It does not test whether it meets the
    /// box; an old centre beyond a corner leaves the move as it is.
    static FixedCircle MoveSlideInternal_CircleWithObb(const FixedObb& obb,
                                                       const FixedCircle& old_circle,
                                                       FixedVector motion);
    /// The circle moved by `motion` and pushed out of `block_circle` along the line of centres.
    static FixedCircle MoveSlideInternal_CircleWithCircle(const FixedCircle& block_circle,
                                                          const FixedCircle& old_circle,
                                                          FixedVector motion);

private:
    FixedRect rect;
    std::unique_ptr<FixedQuadTreeNode> root;
    std::unordered_map<std::uint32_t, FixedSceneBlock> blockDic;
};

}  // namespace plume::GameLogic
