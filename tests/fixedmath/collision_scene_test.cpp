/*
 * Checks the quadtree that sorts obstacles and entities into leaves, and the scene that answers
 * through it whether a shape meets an obstacle. Small cases with corners worked out by hand come
 * first; then random scenes are asked the same questions as a plain loop over all obstacles, and
 * the answers must agree. Init has to come before a scene can find anything, and it sets the area
 * that Rect reports. Tree queries add to the set they are given, so a test clears it wherever it
 * wants a fresh answer.
 */
#include "fixedmath/collision_scene.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "log_capture.h"

namespace plume::GameLogic {
namespace {

// Takes the centre and the full sizes, not half of them: Box(0, 0, 4, 2) reaches from -2 to 2 and
// from -1 to 1.
FixedObb Box(float x, float y, float sizeX, float sizeY, float face = 0) {
    return FixedObb(FixedVector(x, y), FixedNumber(face), FixedNumber(sizeX), FixedNumber(sizeY));
}

FixedRect Rect(float x, float y, float sizeX, float sizeY) {
    return FixedRect(FixedVector(x, y), FixedNumber(sizeX), FixedNumber(sizeY));
}

// Adds to leaves without resetting it, so the caller starts it at 0. The check at each leaf makes
// sure that no branch ends early or goes deeper than the others.
int CountNodes(const FixedQuadTreeNode& node, int& leaves) {
    if (node.IsLeaf()) {
        ++leaves;
        EXPECT_EQ(node.Level(), 3);
        return 1;
    }
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child, leaves);
    return count;
}

TEST(FixedQuadTreeNode, BuildsFourLevelsOfQuarters) {
    const FixedQuadTreeNode root(0, Rect(0, 0, 16, 8));
    int leaves = 0;
    // The levels hold 1, 4, 16 and 64 nodes.
    EXPECT_EQ(CountNodes(root, leaves), 85);
    EXPECT_EQ(leaves, 64);

    // The order of the children matters, as other tests reach leaves by index: 0 is low x and low
    // y, 1 high x and low y, 2 high in both, 3 low x and high y.
    const std::vector<FixedVector> centers = {FixedVector(-4, -2), FixedVector(4, -2),
                                              FixedVector(4, 2), FixedVector(-4, 2)};
    for (int i = 0; i < 4; ++i) {
        const FixedQuadTreeNode& child = *root.Children()[i];
        EXPECT_EQ(child.Level(), 1);
        EXPECT_EQ(child.Rect().Center(), centers[i]) << i;
        EXPECT_EQ(child.Rect().SizeX(), FixedNumber(8));
        EXPECT_EQ(child.Rect().SizeY(), FixedNumber(4));
    }

    // The level alone makes a leaf: at 3 or beyond there are no children, whatever the size of the
    // rectangle.
    const FixedQuadTreeNode leaf(3, Rect(0, 0, 1, 1));
    EXPECT_TRUE(leaf.IsLeaf());
    EXPECT_EQ(leaf.Children()[0], nullptr);
    EXPECT_TRUE(FixedQuadTreeNode(7, Rect(0, 0, 1, 1)).IsLeaf());
}

TEST(FixedQuadTreeNode, RegistersIdsInEveryLeafTheyMeet) {
    // Leaves of 2 by 2 over [-8, 8]^2; the box straddles the line x = 0 inside one row of leaves.
    FixedQuadTreeNode root(0, Rect(0, 0, 16, 16));
    root.AddBlock(7, Box(0, 1, 1, 1));
    // From the root the centres go (-4, 4), (-2, 2), (-1, 1), the sides halving from 16 to 2. The
    // right leaf mirrors this through (4, 4) and (2, 2).
    const FixedQuadTreeNode& leftLeaf = *root.Children()[3]->Children()[1]->Children()[1];
    const FixedQuadTreeNode& rightLeaf = *root.Children()[2]->Children()[0]->Children()[0];
    EXPECT_EQ(leftLeaf.Rect().Center(), FixedVector(-1, 1));
    EXPECT_EQ(rightLeaf.Rect().Center(), FixedVector(1, 1));
    EXPECT_EQ(leftLeaf.BlockList(), std::vector<std::uint32_t>{7});
    EXPECT_EQ(rightLeaf.BlockList(), std::vector<std::uint32_t>{7});

    FixedIdSet found;
    // This reaches both leaves that hold the id, and the set keeps it once.
    root.QueryBlock(Rect(0, 1, 4, 0.5F), found);
    EXPECT_EQ(found, FixedIdSet{7});
    found.clear();
    // The circle spans x from -0.6 to -0.4 and so lies in the left leaf alone; the id has to be
    // registered there as well as in the right one.
    root.QueryBlock(FixedCircle(FixedVector(-0.5F, 1.0F), FixedNumber(0.1F)), found);
    EXPECT_EQ(found, FixedIdSet{7});
    found.clear();
    root.QueryBlock(Rect(6, 6, 1, 1), found);
    EXPECT_TRUE(found.empty());

    // Outside the tree's area nothing is registered.
    root.AddBlock(8, Box(50, 50, 1, 1));
    root.QueryBlock(Rect(0, 0, 16, 16), found);
    EXPECT_EQ(found, FixedIdSet{7});

    root.ClearBlocks();
    found.clear();
    root.QueryBlock(Rect(0, 0, 16, 16), found);
    EXPECT_TRUE(found.empty());
}

TEST(FixedQuadTreeNode, KeepsEntitiesApartFromObstacles) {
    FixedQuadTreeNode root(0, Rect(0, 0, 16, 16));
    root.AddEntity(1, FixedCircle(FixedVector(-5, -5), FixedNumber(0.5F)));
    root.AddEntity(2, FixedCircle(FixedVector(5, 5), FixedNumber(0.5F)));
    root.AddEntity(2, FixedCircle(FixedVector(5, 5), FixedNumber(0.5F)));
    FixedIdSet found;
    root.QueryEntities(Box(-5, -5, 1, 1, 0.3F), found);
    EXPECT_EQ(found, FixedIdSet{1});
    // The set is not cleared first, so the 1 from the query before stays beside the 2. Entity 2
    // was added twice and still appears once.
    root.QueryEntities(FixedCircle(FixedVector(5, 5), FixedNumber(1)), found);
    EXPECT_EQ(found, (FixedIdSet{1, 2}));
    // Covers the whole tree, yet adds nothing, since no obstacle was registered; the entities in
    // the set are left from above.
    root.QueryBlock(Rect(0, 0, 16, 16), found);
    EXPECT_EQ(found, (FixedIdSet{1, 2}));

    root.ClearEntities();
    found.clear();
    root.QueryEntities(FixedCircle(FixedVector::Zero, FixedNumber(20)), found);
    EXPECT_TRUE(found.empty());
}

TEST(FixedPhysSceneBlock, SpansItsObstacles) {
    LogCapture log;
    FixedPhysSceneBlock scene;
    scene.Init({FixedSceneBlock(1, Box(0, 0, 4, 2))});
    EXPECT_EQ(scene.Rect().Center(), FixedVector::Zero);
    EXPECT_EQ(scene.Rect().SizeX(), FixedNumber(4));
    EXPECT_EQ(scene.Rect().SizeY(), FixedNumber(2));
    EXPECT_EQ(log.Texts(Severity::Message),
              std::vector<std::string>{"物理场景信息：矩形中心=[x=0, y=0，矩形大小=[x=4, y=2"});

    scene.Init({FixedSceneBlock(1, Box(-3, 0, 2, 2)), FixedSceneBlock(2, Box(4, 5, 2, 4))});
    // The boxes reach from -4 to 5 in x and from -1 to 7 in y, which gives sizes of 9 and 8 around
    // (0.5, 3).
    EXPECT_EQ(scene.Rect().Center(), FixedVector(0.5F, 3.0F));
    EXPECT_EQ(scene.Rect().SizeX(), FixedNumber(9));
    EXPECT_EQ(scene.Rect().SizeY(), FixedNumber(8));
    EXPECT_TRUE(scene.IsIntersectBlocks(Rect(4, 5, 1, 1)));
    // The first Init had an obstacle here. A second one replaces what the scene held.
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(0, 0, 1, 1)));
}

TEST(FixedPhysSceneBlock, AnEmptySceneFindsNothing) {
    FixedPhysSceneBlock scene;
    // Asked before any Init, a scene answers no and does not fail.
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(0, 0, 1, 1)));
    EXPECT_FALSE(scene.IsContainRectCenter(Rect(0, 0, 1, 1)));

    LogCapture log;
    scene.Init({});
    EXPECT_EQ(log.Texts(Severity::Error),
              std::vector<std::string>{"场景中没有任何障碍物，将无法确定范围"});
    EXPECT_EQ(scene.Rect().Center(), FixedVector::Zero);
    EXPECT_EQ(scene.Rect().SizeX(), FixedNumber::Zero);
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(0, 0, 1, 1)));
    EXPECT_FALSE(scene.IsContainRectCenter(Rect(0, 0, 1, 1)));
}

TEST(FixedPhysSceneBlock, RefusesATwiceUsedId) {
    FixedPhysSceneBlock scene;
    EXPECT_THROW(
        scene.Init({FixedSceneBlock(1, Box(0, 0, 2, 2)), FixedSceneBlock(2, Box(5, 0, 2, 2)),
                    FixedSceneBlock(1, Box(10, 0, 2, 2)), FixedSceneBlock(3, Box(5, 5, 2, 2))}),
        DataError);
    // Obstacles are taken in order until the repeated id throws: the first two stay and can be
    // found, while the third and the one after it are not there.
    EXPECT_TRUE(scene.IsIntersectBlocks(Rect(0, 0, 1, 1)));
    EXPECT_TRUE(scene.IsIntersectBlocks(Rect(5, 0, 1, 1)));
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(10, 0, 1, 1)));
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(5, 5, 1, 1)));
}

TEST(FixedPhysSceneBlock, AnswersForRectanglesAndTheirCentres) {
    FixedPhysSceneBlock scene;
    // The far obstacle stretches the scene's area to 21 in both directions, so that the queries
    // beside the first one do not fall outside it on the right or above.
    scene.Init({FixedSceneBlock(1, Box(0, 0, 4, 4)), FixedSceneBlock(2, Box(20, 20, 2, 2))});
    // Touching an edge counts.
    EXPECT_TRUE(scene.IsIntersectBlocks(Rect(3, 0, 2, 2)));
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(3.001F, 0, 2, 2)));

    // The radius is 0.2 of the width, raw 131070 for a width of 10: just under 2.
    EXPECT_TRUE(scene.IsContainRectCenter(Rect(3.9F, 0, 10, 10)));
    EXPECT_FALSE(scene.IsContainRectCenter(Rect(4.1F, 0, 10, 10)));
    // The edge is at 2. As 0.2 is held as 13107/65536, the radius is 131070/65536 and the circle
    // ends a hair short of the edge, so even a distance of exactly 4 does not touch.
    EXPECT_FALSE(scene.IsContainRectCenter(Rect(4, 0, 10, 10)));
    // A flat rectangle's circle reaches beyond it, and what it reaches there counts.
    EXPECT_FALSE(scene.IsIntersectBlocks(Rect(0, 4.5F, 14, 1)));
    // The rectangle starts at y = 4, clear of the obstacle's top at 2. Its circle has a radius of
    // 0.2 times 14, about 2.8, and reaches down to about 1.7.
    EXPECT_TRUE(scene.IsContainRectCenter(Rect(0, 4.5F, 14, 1)));
}

TEST(FixedPhysSceneBlock, SlidesCirclesOutOfShapes) {
    const FixedCircle block(FixedVector::Zero, FixedNumber::One);
    const FixedCircle mover(FixedVector(5, 0), FixedNumber::One);
    // The move would end at x = 1.5, where the circles overlap, so the mover is pushed out until
    // the centres are 2 apart, the sum of the radii.
    EXPECT_EQ(FixedPhysSceneBlock::MoveSlideInternal_CircleWithCircle(block, mover,
                                                                      FixedVector(-3.5F, 0.0F)),
              FixedCircle(FixedVector(2, 0), FixedNumber::One));
    // Ends at x = 3, clear of the block, so the move stands as it is.
    EXPECT_EQ(
        FixedPhysSceneBlock::MoveSlideInternal_CircleWithCircle(block, mover, FixedVector(-2, 0)),
        FixedCircle(FixedVector(3, 0), FixedNumber::One));
    // With both centres on one point there is no direction to push in, and the mover is left
    // there.
    const FixedCircle centred =
        FixedPhysSceneBlock::MoveSlideInternal_CircleWithCircle(block, mover, FixedVector(-5, 0));
    EXPECT_EQ(centred.center, FixedVector::Zero);

    const FixedObb box = Box(0, 0, 2, 2);
    const FixedCircle above(FixedVector(0, 3), FixedNumber(0.5F));
    // The move ends inside the box at (0.5, 0.5). The circle goes back out through the top, to 1
    // plus its radius of 0.5, and keeps the sideways part of its motion.
    EXPECT_EQ(
        FixedPhysSceneBlock::MoveSlideInternal_CircleWithObb(box, above, FixedVector(0.5F, -2.5F)),
        FixedCircle(FixedVector(0.5F, 1.5F), FixedNumber(0.5F)));
    // The circle's centre before the move, the move, and the centre expected after it; the radius
    // is 0.5 in each case.
    struct Case {
        FixedVector old;
        FixedVector motion;
        FixedVector result;
    };
    for (const Case& c : std::vector<Case>{
             {FixedVector(0, -3), FixedVector(0.0F, 2.5F), FixedVector(0.0F, -1.5F)},
             {FixedVector(3, 0), FixedVector(-2.5F, 0.2F), FixedVector(1.5F, 0.2F)},
             {FixedVector(-3, 0), FixedVector(2.5F, 0.0F), FixedVector(-1.5F, 0.0F)},
             // Beyond a corner the move stands.
             {FixedVector(3, 3), FixedVector(-2, -2), FixedVector(1, 1)},
         }) {
        EXPECT_EQ(FixedPhysSceneBlock::MoveSlideInternal_CircleWithObb(
                      box, FixedCircle(c.old, FixedNumber(0.5F)), c.motion)
                      .center,
                  c.result)
            << c.old.ToString();
    }
}

struct RandomScene {
    std::vector<FixedSceneBlock> blocks;
    FixedNumber extent;
};

// Makes obstacles of which about a third are not turned. The ids run 1, 4, 7 and so on: distinct,
// as Init demands, but with gaps, so they cannot pass for indices.
RandomScene MakeScene(std::mt19937_64& random, int count) {
    std::uniform_real_distribution<float> position(-100, 100);
    std::uniform_real_distribution<float> size(0.5F, 15);
    std::uniform_real_distribution<float> face(-7, 7);
    RandomScene scene;
    for (int i = 0; i < count; ++i) {
        const FixedNumber turn = random() % 3 == 0 ? FixedNumber::Zero : FixedNumber(face(random));
        scene.blocks.emplace_back(static_cast<std::uint32_t>(i * 3 + 1),
                                  FixedObb(FixedVector(position(random), position(random)), turn,
                                           FixedNumber(size(random)), FixedNumber(size(random))));
    }
    return scene;
}

TEST(FixedPhysSceneBlock, AgreesWithTestingEveryObstacle) {
    // A fixed seed repeats the same run with the same standard library. The distributions may draw
    // other numbers under another one, so nothing here may rest on a particular scene.
    std::mt19937_64 random(20261229);
    int hits = 0;
    int centreHits = 0;
    int asked = 0;
    for (int round = 0; round < 40; ++round) {
        // There is at least one obstacle, so the area is never empty.
        const RandomScene made = MakeScene(random, 1 + static_cast<int>(random() % 60));
        FixedPhysSceneBlock scene;
        {
            // Catches what Init logs; the scope ends before the queries.
            LogCapture quiet;
            scene.Init(made.blocks);
        }
        const FixedRect& area = scene.Rect();
        const float halfX = area.SizeX().ToFloat() / 2;
        const float halfY = area.SizeY().ToFloat() / 2;
        const float cx = area.Center().x.ToFloat();
        const float cy = area.Center().y.ToFloat();
        for (int query = 0; query < 200; ++query) {
            // Shapes well inside the scene's area.
            std::uniform_real_distribution<float> width(0.1F, halfX / 2);
            std::uniform_real_distribution<float> height(0.1F, halfY / 2);
            const float w = width(random);
            const float h = height(random);
            // The centre keeps a full width from the sides of the area, twice what the rectangle
            // itself needs.
            std::uniform_real_distribution<float> x(cx - halfX + w, cx + halfX - w);
            std::uniform_real_distribution<float> y(cy - halfY + h, cy + halfY - h);
            const FixedRect rect(FixedVector(x(random), y(random)), FixedNumber(w), FixedNumber(h));
            // Worked out in fixed point, like the scene's own radius. In floats it could differ in
            // the last bits and turn a near touch into a false disagreement.
            const FixedCircle circle(rect.Center(), FixedNumber(0.2F) * rect.SizeX());

            bool meets = false;
            bool nearCentre = false;
            // The slow answer, with no tree: each obstacle is tested directly against the same two
            // shapes.
            for (const FixedSceneBlock& block : made.blocks) {
                meets = meets || block.GetObb().IsIntersectObb(rect.Obb());
                nearCentre = nearCentre || block.GetObb().IsIntersectCircle(circle);
            }
            ASSERT_EQ(scene.IsIntersectBlocks(rect), meets) << round << " " << query;
            ASSERT_EQ(scene.IsContainRectCenter(rect), nearCentre) << round << " " << query;
            hits += meets;
            centreHits += nearCentre;
            ++asked;
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(hits, asked / 10);
    EXPECT_LT(hits, asked * 9 / 10);
    EXPECT_GT(centreHits, asked / 20);
}

}  // namespace
}  // namespace plume::GameLogic
