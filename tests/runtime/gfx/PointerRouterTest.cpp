/*
 * Feeds presses, moves and releases to the headless backend and checks which objects hear of them
 * and in what order. Touchable components write each callback into one journal owned by the
 * fixture, as the object's name plus the event, so a test compares the whole sequence at once.
 * Input takes effect only when the backend is stepped. The camera at z = -10 looks at squares near
 * z = 0, so a smaller z is closer to the viewer.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"

namespace {

using Journal = std::vector<std::string>;

class Touchable : public rt::Component {
public:
    explicit Touchable(Journal& j) : journal_(j) {}
    void onPointerDown(const rt::PointerEvent& e) override {
        note("down");
        downPoint = e.worldPoint;
    }
    void onPointerUp(const rt::PointerEvent&) override { note("up"); }
    void onPointerDrag(const rt::PointerEvent&) override { note("drag"); }
    void onPointerExit(const rt::PointerEvent&) override { note("exit"); }
    rt::Vec3 downPoint;

private:
    void note(const char* what) { journal_.push_back(gameObject().name() + "." + what); }
    // Held by reference: all Touchables of a test append to the fixture's journal, which keeps
    // events from different objects in one order.
    Journal& journal_;
};

class PointerRouterTest : public HeadlessFixture {
protected:
    PointerRouterTest() {
        auto& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<rt::Camera>();
    }
    rt::GameObject& square(const char* name, rt::Vec3 at) {
        auto& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.addComponent<rt::BoxCollider>();
        o.addComponent<Touchable>(journal);
        return o;
    }
    // World x, y on the plane z = 0 to screen pixels (80 per unit around the centre).
    static rt::Vec2 at(float x, float y) { return {225 + 80 * x, 400 + 80 * y}; }
    Journal journal;
};

TEST_F(PointerRouterTest, APressReachesTheTopmostColliderUnderThePointer) {
    square("Board", {0, 0, 1});
    auto& piece = square("Piece", {0, 0, 0});
    backend.pressPointer(at(0.1f, 0.1f));
    backend.step();
    EXPECT_EQ(journal, (Journal{"Piece.down"}));
    // Piece is a unit cube at z = 0, so the world point lies on its front face, half a unit
    // towards the camera.
    EXPECT_NEAR(piece.getComponent<Touchable>()->downPoint.z, -0.5f, 1e-4);
}

TEST_F(PointerRouterTest, DragAndReleaseGoToThePressedObjectWhereverThePointerIs) {
    square("A", {0, 0, 0});
    square("B", {2, 0, 0});
    backend.pressPointer(at(0, 0));
    backend.step();
    // This point is over B, yet B hears nothing: the press bound the pointer to A, which gets the
    // drag, then the exit, then the release.
    backend.movePointer(at(2, 0));
    backend.step();
    backend.releasePointer(at(2, 0));
    backend.step();
    EXPECT_EQ(journal, (Journal{"A.down", "A.drag", "A.exit", "A.up"}));
}

TEST_F(PointerRouterTest, ATapInOneFramePairIsADownThenAnUp) {
    square("A", {0, 0, 0});
    backend.tap(at(0, 0));
    // A tap needs two steps, one to deliver the press and one to deliver the release.
    backend.step(2);
    EXPECT_EQ(journal, (Journal{"A.down", "A.up"}));
}

TEST_F(PointerRouterTest, APressOnNothingReachesNobody) {
    square("A", {0, 0, 0});
    backend.tap(at(2, 2));
    backend.step(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRouterTest, AnInterfaceElementCoversTheWorldBelowIt) {
    square("World", {0, 0, 0});
    auto& canvas = scene().createObject("Canvas");
    canvas.addComponent<rt::Canvas>();
    auto& panel = scene().createObject("Panel", &canvas.transform());
    // Anchored to the canvas centre, the panel covers the same pixels as the World square, so both
    // are candidates for the tap.
    panel.addComponent<rt::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {100, 100});
    panel.addComponent<rt::Image>();
    panel.addComponent<Touchable>(journal);
    backend.tap(at(0, 0));
    backend.step(2);
    EXPECT_EQ(journal, (Journal{"Panel.down", "Panel.up"}));
    journal.clear();
    // The image no longer takes part in pointer hits, so the tap falls through to the square
    // behind it.
    panel.getComponent<rt::Image>()->raycastTarget = false;
    backend.tap(at(0, 0));
    backend.step(2);
    // The first tap left the pointer over the panel, so the panel's exit is reported during the
    // second one, after the new press has been delivered.
    EXPECT_EQ(journal, (Journal{"World.down", "Panel.exit", "World.up"})) << "the pointer has left the panel";
}

TEST_F(PointerRouterTest, ADisabledComponentMissesTheTouchButItsSiblingsGetIt) {
    auto& a = square("A", {0, 0, 0});
    // Both components log under the name A, so a disabled one that still got events would show up
    // as doubled entries.
    auto& second = a.addComponent<Touchable>(journal);
    second.setEnabled(false);
    backend.tap(at(0, 0));
    backend.step(2);
    EXPECT_EQ(journal, (Journal{"A.down", "A.up"}));
}

}  // namespace
