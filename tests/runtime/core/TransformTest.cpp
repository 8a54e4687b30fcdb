/*
 * Checks how a transform turns local position, rotation and scale into world values and back, and
 * how it behaves when its parent or its place among siblings changes. Each test starts with a
 * Child under an untouched Parent, sets local or world values on one side and reads the other.
 * Expected values are worked out by hand and compared through expectNear.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"

namespace {

// The tolerance leaves room for float rounding in the rotation arithmetic.
void expectNear(rt::Vec3 a, rt::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public EngineFixture {
protected:
    // Must stay declared before child, whose initialiser takes its address.
    rt::Transform& parent = scene().createObject("Parent").transform();
    rt::Transform& child = scene().createObject("Child", &parent).transform();
};

TEST_F(TransformTest, WorldPositionComposesParentMoveTurnAndScale) {
    parent.setLocalPosition({1, 2, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 1});
    child.setLocalPosition({1, 0, 0});
    // Scale comes first, then turn, then move: (1,0,0) becomes (2,0,0), then (0,2,0), then
    // (1,4,0).
    expectNear(child.position(), {1, 4, 0});
    child.setPosition({3, 2, 0});
    // The inverse order: (3,2,0) less the parent's position is (2,0,0), turned back it is
    // (0,-2,0), and halved it is (0,-1,0).
    expectNear(child.localPosition(), {0, -1, 0});
    expectNear(child.lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, RotateAroundTheOriginTurnsPositionAndOrientation) {
    child.setParent(nullptr, true);
    child.setPosition({1, 2, 5});
    child.rotateAround({0, 0, 0}, {0, 0, 1}, 180);
    // Half a turn about z negates x and y and leaves the depth of 5 alone.
    expectNear(child.position(), {-1, -2, 5});
    expectNear(child.eulerAngles(), {0, 0, 180});
}

TEST_F(TransformTest, EulerAnglesReadBackAsSet) {
    struct Case {
        rt::Vec3 in;
    };
    // 336.54 has to come back as itself and not as the equal turn of -23.46; the case with three
    // angles also depends on the axis order.
    for (Case c : {Case{{0, 0, 45}}, Case{{30, 0, 0}}, Case{{0, 60, 0}}, Case{{10, 20, 30}}, Case{{336.54f, 0, 0}}}) {
        child.setLocalEulerAngles(c.in);
        expectNear(child.localEulerAngles(), c.in);
    }
}

TEST_F(TransformTest, SetParentKeepingTheWorldPlacement) {
    parent.setLocalPosition({5, 0, 0});
    parent.setLocalScale({2, 2, 2});
    auto& other = scene().createObject("Other").transform();
    other.setPosition({1, 1, 1});
    other.setParent(&parent, true);
    // To stay in place under a parent at x 5 with scale 2, the local x has to become (1 - 5) / 2 =
    // -2 and the local scale 0.5.
    expectNear(other.position(), {1, 1, 1});
    expectNear(other.lossyScale(), {1, 1, 1});
    auto& plain = scene().createObject("Plain").transform();
    plain.setLocalPosition({1, 0, 0});
    plain.setParent(&parent, false);
    // Here the local values are kept, so the object moves in the world: 5 + 1 * 2 = 7.
    expectNear(plain.position(), {7, 0, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    auto& b = scene().createObject("B", &parent).transform();
    auto& c = scene().createObject("C", &parent).transform();
    // The order was child, b, c; inserting c at 0 shifts the other two back by one.
    c.setSiblingIndex(0);
    EXPECT_EQ(parent.child(0), &c);
    EXPECT_EQ(parent.child(1), &child);
    EXPECT_EQ(parent.child(2), &b);
    c.setAsLastSibling();
    EXPECT_EQ(parent.child(2), &c);
    EXPECT_EQ(c.siblingIndex(), 2);
}

}  // namespace
