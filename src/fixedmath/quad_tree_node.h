#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "fixedmath/fixed_circle.h"
#include "fixedmath/fixed_obb.h"
#include "fixedmath/fixed_rect.h"

namespace plume::GameLogic {

/// A set of obstacle or entity ids that a query fills; an id found in several leaves is in it once.
using FixedIdSet = std::set<std::uint32_t>;

/// A node of the quad-tree of a collision scene. Built at level 0 it makes its whole tree at once:
/// four levels, 85 nodes, 64 leaves, each child a quarter of its parent. Only leaves hold ids, of
/// obstacles and of moving entities, each in every leaf whose area its shape meets; the lists take
/// an id twice if it is added twice. The shape of the tree never changes.
class FixedQuadTreeNode {
public:
    static constexpr int NODE_ZONE_COUNT = 4;
    static constexpr int MAX_LEVEL_COUNT = 4;

    /// Children in the order lower left, lower right, upper right, upper left, each of half the
    /// size (truncated) at a quarter of the size from the centre. Level 3 and deeper is a leaf.
    FixedQuadTreeNode(int _level, const FixedRect& _rect);

    int Level() const { return level; }
    const FixedRect& Rect() const { return rect; }
    bool IsLeaf() const { return level >= MAX_LEVEL_COUNT - 1; }
    /// Empty at a leaf.
    const std::array<std::unique_ptr<FixedQuadTreeNode>, NODE_ZONE_COUNT>& Children() const {
        return children;
    }
    /// In the order added; empty at an inner node.
    const std::vector<std::uint32_t>& EntityList() const { return entityList; }
    const std::vector<std::uint32_t>& BlockList() const { return blockList; }

    void AddBlock(std::uint32_t bid, const FixedObb& obb);
    void ClearBlocks();
    /// Adds the obstacles of the leaves whose area meets the rectangle, by the upright test.
    void QueryBlock(const FixedRect& _rect, FixedIdSet& result) const;
    void QueryBlock(const FixedCircle& circle, FixedIdSet& result) const;

    void AddEntity(std::uint32_t eid, const FixedCircle& circle);
    void ClearEntities();
    void QueryEntities(const FixedObb& obb, FixedIdSet& result) const;
    void QueryEntities(const FixedCircle& circle, FixedIdSet& result) const;

private:
    /// Calls `visit` for every leaf below `node` whose area `meets`, children in order.
    template <class Node, class Meets, class Visit>
    static void VisitLeaves(Node& node, const Meets& meets, const Visit& visit);

    int level;
    FixedRect rect;
    std::array<std::unique_ptr<FixedQuadTreeNode>, NODE_ZONE_COUNT> children;
    std::vector<std::uint32_t> entityList;
    std::vector<std::uint32_t> blockList;
};

}  // namespace plume::GameLogic
