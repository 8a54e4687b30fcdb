/*
 * Casts rays at boxes placed in an otherwise empty scene and checks which object is hit and how
 * far away. Most tests share one ray along the z axis and move, scale, turn or disable boxes
 * around it; the last reads a collider's bounds without a ray.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/BoxCollider2D.h"
#include "runtime/gfx/Physics.h"

namespace {

class PhysicsTest : public HeadlessFixture {
protected:
    rt::GameObject& box(const char* name, rt::Vec3 at, float side = 1) {
        auto& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.addComponent<rt::BoxCollider>().size = {side, side, side};
        return o;
    }
    rt::Ray down{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(PhysicsTest, TheNearestColliderOnTheRayIsHit) {
    box("Far", {0, 0, 5});
    auto& near = box("Near", {0, 0, 1});
    auto hit = rt::Physics::raycast(down, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &near);
    // The unit box centred at z = 1 has its front face at z = 0.5, which is 10.5 from the ray's
    // start at z = -10.
    EXPECT_NEAR(hit->distance, 10.5f, 1e-4);
    EXPECT_NEAR(hit->point.z, 0.5f, 1e-4);
}

TEST_F(PhysicsTest, DistanceDisabledAndInactiveCollidersAreLeftOut) {
    box("Beyond", {0, 0, 200});
    auto& off = box("Off", {0, 0, 0});
    off.getComponent<rt::BoxCollider>()->setEnabled(false);
    auto& hidden = box("Hidden", {0, 0, 1});
    hidden.setActive(false);
    EXPECT_FALSE(rt::Physics::raycast(down, 100));
    // The longer reach finds Beyond, whose front face is 209.5 away; the two nearer boxes still do
    // not count.
    EXPECT_TRUE(rt::Physics::raycast(down, 1000));
}

TEST_F(PhysicsTest, ScaleAndRotationShapeTheBox) {
    auto& o = box("Wide", {3, 0, 0});
    EXPECT_FALSE(rt::Physics::raycast(down, 100));
    // Eight units wide around x = 3, the box now spans x from -1 to 7 and covers the ray at x = 0.
    o.transform().setLocalScale({8, 1, 1});
    EXPECT_TRUE(rt::Physics::raycast(down, 100));
    // A quarter turn about z points the long side along y, leaving x from 2.5 to 3.5.
    o.transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(rt::Physics::raycast(down, 100));
}

TEST_F(PhysicsTest, AFlatBoxIsHitOnItsPlane) {
    auto& o = scene().createObject("Flat");
    o.transform().setPosition({0, 0, 2});
    auto& c = o.addComponent<rt::BoxCollider2D>();
    c.size = {2, 2};
    auto hit = rt::Physics::raycast(down, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 12, 1e-4);
    EXPECT_FALSE(rt::Physics::raycast({{1.5f, 0, -10}, {0, 0, 1}}, 100));
}

TEST_F(PhysicsTest, BoundsAreWorldSizedAndEmptyWhileDisabled) {
    auto& o = scene().createObject("Bounds");
    o.transform().setPosition({1, 2, 0});
    o.transform().setLocalScale({2, 3, 1});
    auto& c = o.addComponent<rt::BoxCollider2D>();
    c.size = {1, 2};
    rt::Bounds b = c.bounds();
    // Extents are half sizes after scaling: 1 * 2 / 2 = 1 across and 2 * 3 / 2 = 3 up.
    EXPECT_NEAR(b.extents.x, 1, 1e-5);
    EXPECT_NEAR(b.extents.y, 3, 1e-5);
    EXPECT_NEAR(b.center.x, 1, 1e-5);
    c.setEnabled(false);
    EXPECT_EQ(c.bounds().extents, rt::Vec3{});
}

}  // namespace
