/*
 * Checks how anchors, pivot, offset and size combine into a screen rectangle, first on a plain
 * canvas, then with a reference resolution and with a scaled parent. Expected values are pixels on
 * a 450 by 800 screen, with y growing upwards and a rectangle's x and y at its lower left corner.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/RectTransform.h"

namespace {

void expectRect(rt::Rect r, rt::Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3);
    EXPECT_NEAR(r.y, e.y, 1e-3);
    EXPECT_NEAR(r.width, e.width, 1e-3);
    EXPECT_NEAR(r.height, e.height, 1e-3);
}

class RectTransformTest : public HeadlessFixture {
protected:
    rt::GameObject& canvasObject = scene().createObject("Canvas");
    rt::Canvas& canvas = canvasObject.addComponent<rt::Canvas>();
    rt::RectTransform& child(rt::Transform& parent) {
        return scene().createObject("E", &parent).addComponent<rt::RectTransform>();
    }
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeDecideTheRectangle) {
    // Anchors are fractions of the parent and sizeDelta is added to the span between them. In the
    // second row the span is 450 by 800, so -50 and -100 leave 400 by 700, centred at 25, 50. In
    // the third the anchor point is 225, 400; the offset moves it to 235, 420, and half the size
    // is taken off to give 185, 395.
    struct Case {
        rt::Vec2 anchorMin, anchorMax, position, size, pivot;
        rt::Rect expected;
    };
    for (const Case& c : {
             Case{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0, 450, 800}},
             Case{{0, 0}, {1, 1}, {0, 0}, {-50, -100}, {0.5f, 0.5f}, {25, 50, 400, 700}},
             Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {0.5f, 0.5f}, {185, 395, 100, 50}},
             Case{{1, 1}, {1, 1}, {0, 0}, {100, 50}, {1, 1}, {350, 750, 100, 50}},
             Case{{0, 1}, {1, 1}, {0, 0}, {0, 60}, {0.5f, 1}, {0, 740, 450, 60}},
         }) {
        auto& r = child(canvasObject.transform());
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.size;
        r.pivot = c.pivot;
        expectRect(r.screenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, AReferenceResolutionScalesInterfaceUnits) {
    canvas.referenceWidth = 600;
    canvas.referenceHeight = 800;
    canvas.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    // Matching the width gives 450 / 600 = 0.75, while matching the height gave 800 / 800 = 1.
    canvas.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.75f);
    auto& r = child(canvasObject.transform());
    r.place({0.5f, 0.5f}, {0, 0}, {100, 100});
    expectRect(r.screenRect(), {225 - 37.5f, 400 - 37.5f, 75, 75});
}

TEST_F(RectTransformTest, ALocalScaleShrinksTheElementAndItsChildrenAboutThePivot) {
    auto& panel = child(canvasObject.transform());
    panel.place({0.5f, 0.5f}, {0, 0}, {200, 200});
    auto& inner = child(panel.transform());
    inner.place({1, 1}, {0, 0}, {20, 20});
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    expectRect(panel.screenRect(), {175, 350, 100, 100});
    // The panel's top right corner, the anchor of the inner element, is now at 275, 450. The size
    // of 20 is halved to 10, so the rectangle starts 5 pixels before that corner both ways.
    expectRect(inner.screenRect(), {270, 445, 10, 10});
}

TEST_F(RectTransformTest, OutsideACanvasThereIsNoRectangle) {
    auto& loose = scene().createObject("Loose").addComponent<rt::RectTransform>();
    expectRect(loose.screenRect(), {0, 0, 0, 0});
}

}  // namespace
