/*
 * Checks the conversions of an orthographic camera between screen pixels and world units, the
 * choice of the main camera and the reaction to a new screen size. The fixture places a tagged
 * camera at z -10 in front of a 450 by 800 screen. Screen points count from the bottom left, and
 * their z is the distance from the camera.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Camera.h"

namespace {

class CameraTest : public HeadlessFixture {
protected:
    // Built in an initialiser because a reference member must be bound at construction; the scene
    // keeps the component.
    rt::Camera& camera = [this]() -> rt::Camera& {
        auto& o = scene().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        return o.addComponent<rt::Camera>();
    }();
};

TEST_F(CameraTest, ShowsTwiceTheOrthographicSizeAcrossTheHeight) {
    // 800 pixels over 10 units of height give 80 per unit, so the width shows 450 / 80 = 5.625
    // units.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 80.0f);
    rt::Vec3 topRight = camera.screenToWorldPoint({450, 800, 10});
    rt::Vec3 topLeft = camera.screenToWorldPoint({0, 800, 10});
    rt::Vec3 bottomRight = camera.screenToWorldPoint({450, 0, 10});
    EXPECT_NEAR(topRight.x - topLeft.x, 5.625f, 1e-5);
    EXPECT_NEAR(topRight.y - bottomRight.y, 10.0f, 1e-5);
    EXPECT_NEAR(topRight.z, 0.0f, 1e-5);
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    camera.transform().setPosition({1, 2, -10});
    rt::Vec3 s = camera.worldToScreenPoint({1.5f, 2.5f, 0});
    // The point is half a unit right of and above the camera, which makes 40 pixels from the
    // screen centre (225, 400).
    EXPECT_NEAR(s.x, 225 + 40, 1e-3);
    EXPECT_NEAR(s.y, 400 + 40, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-5);
    // s still carries its depth of 10, which the way back needs to find the same plane.
    rt::Vec3 back = camera.screenToWorldPoint(s);
    EXPECT_NEAR(back.x, 1.5f, 1e-5);
    EXPECT_NEAR(back.y, 2.5f, 1e-5);
}

TEST_F(CameraTest, RayGoesForwardFromThePointUnderThePixel) {
    // The centre pixel, so the ray starts at the camera's own position.
    rt::Ray r = camera.screenPointToRay({225, 400});
    EXPECT_NEAR(r.origin.x, 0, 1e-5);
    EXPECT_NEAR(r.origin.z, -10, 1e-5);
    EXPECT_NEAR(r.direction.z, 1, 1e-6);
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    auto& other = scene().createObject("Other").addComponent<rt::Camera>();
    EXPECT_EQ(rt::Camera::main(), &camera);
    // With the tagged camera inactive, main falls back to the untagged one.
    camera.gameObject().setActive(false);
    EXPECT_EQ(rt::Camera::main(), &other);
}

TEST_F(CameraTest, LandscapeFollowsTheScreenSize) {
    EXPECT_FALSE(rt::Screen::landscape());
    backend.setScreenSize(800, 450);
    EXPECT_TRUE(rt::Screen::landscape());
    // The height still shows 10 units, now on 450 pixels: 45 per unit.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 45.0f);
}

}  // namespace
