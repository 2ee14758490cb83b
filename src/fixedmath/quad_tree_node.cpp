/*
 * Builds a fixed tree of areas and files ids in its leaves, so that a query gathers the ids near a
 * shape without looking at every one. Adding, clearing and querying all go through `VisitLeaves`,
 * differing only in the area test and in what is done at a leaf. Queries compare the shape with
 * leaf areas, not with the shapes that were added, so their results are candidates.
 */
#include "fixedmath/quad_tree_node.h"

namespace plume::GameLogic {

FixedQuadTreeNode::FixedQuadTreeNode(int _level, const FixedRect& _rect)
    : level(_level), rect(_rect) {
    // Ends the recursive building; a leaf's child pointers stay null.
    if (IsLeaf()) return;
    const FixedVector half(rect.SizeX() / 2, rect.SizeY() / 2);
    const FixedVector quarter(rect.SizeX() / 4, rect.SizeY() / 4);
    const FixedVector c = rect.Center();
    // For a size of 80 by 40 centred on (0, 0), `quarter` is (20, 10), so the children are 40 by
    // 20 and the first is centred on (-20, -10).
    const std::array<FixedVector, NODE_ZONE_COUNT> centers = {
        FixedVector(c.x - quarter.x, c.y - quarter.y),
        FixedVector(c.x + quarter.x, c.y - quarter.y),
        FixedVector(c.x + quarter.x, c.y + quarter.y),
        FixedVector(c.x - quarter.x, c.y + quarter.y),
    };
    for (int i = 0; i < NODE_ZONE_COUNT; ++i) {
        children[i] =
            std::make_unique<FixedQuadTreeNode>(level + 1, FixedRect(centers[i], half.x, half.y));
    }
}

// A node that fails `meets` cuts off its whole subtree, so a test must accept a parent wherever it
// would accept a leaf below. In queries `Node` is const, and the cast carries that on to the
// children, which `unique_ptr` would hand out as mutable.
template <class Node, class Meets, class Visit>
void FixedQuadTreeNode::VisitLeaves(Node& node, const Meets& meets, const Visit& visit) {
    if (!meets(node.rect)) return;
    if (node.IsLeaf()) {
        visit(node);
        return;
    }
    for (const auto& child : node.children) VisitLeaves(static_cast<Node&>(*child), meets, visit);
}

void FixedQuadTreeNode::AddBlock(std::uint32_t bid, const FixedObb& obb) {
    VisitLeaves(
        *this, [&](const FixedRect& area) { return obb.IsIntersectObb(area.Obb()); },
        [&](FixedQuadTreeNode& leaf) { leaf.blockList.push_back(bid); });
}

// The test accepts every area, so no leaf keeps an old obstacle id; the entity lists are left
// alone.
void FixedQuadTreeNode::ClearBlocks() {
    VisitLeaves(
        *this, [](const FixedRect&) { return true; },
        [](FixedQuadTreeNode& leaf) { leaf.blockList.clear(); });
}

void FixedQuadTreeNode::QueryBlock(const FixedRect& _rect, FixedIdSet& result) const {
    VisitLeaves(
        *this, [&](const FixedRect& area) { return area.IsIntersectRect(_rect); },
        [&](const FixedQuadTreeNode& leaf) {
            // Ids are added to what `result` already holds, so several queries can share one set;
            // the caller clears it for a fresh answer.
            result.insert(leaf.blockList.begin(), leaf.blockList.end());
        });
}

void FixedQuadTreeNode::QueryBlock(const FixedCircle& circle, FixedIdSet& result) const {
    VisitLeaves(
        *this, [&](const FixedRect& area) { return area.IsIntersectCircle(circle); },
        [&](const FixedQuadTreeNode& leaf) {
            result.insert(leaf.blockList.begin(), leaf.blockList.end());
        });
}

void FixedQuadTreeNode::AddEntity(std::uint32_t eid, const FixedCircle& circle) {
    VisitLeaves(
        *this, [&](const FixedRect& area) { return area.IsIntersectCircle(circle); },
        [&](FixedQuadTreeNode& leaf) { leaf.entityList.push_back(eid); });
}

void FixedQuadTreeNode::ClearEntities() {
    VisitLeaves(
        *this, [](const FixedRect&) { return true; },
        [](FixedQuadTreeNode& leaf) { leaf.entityList.clear(); });
}

void FixedQuadTreeNode::QueryEntities(const FixedObb& obb, FixedIdSet& result) const {
    VisitLeaves(
        *this, [&](const FixedRect& area) { return obb.IsIntersectObb(area.Obb()); },
        [&](const FixedQuadTreeNode& leaf) {
            result.insert(leaf.entityList.begin(), leaf.entityList.end());
        });
}

void FixedQuadTreeNode::QueryEntities(const FixedCircle& circle, FixedIdSet& result) const {
    VisitLeaves(
        *this, [&](const FixedRect& area) { return area.IsIntersectCircle(circle); },
        [&](const FixedQuadTreeNode& leaf) {
            result.insert(leaf.entityList.begin(), leaf.entityList.end());
        });
}

}  // namespace plume::GameLogic
