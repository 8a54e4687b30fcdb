/*
 * Pins down the order of work within a frame, the clocks and the one-frame life of key edges.
 * Tests queue input or calls, step the backend, and compare what the components noted. Witness
 * writes to a journal shared with the test, so the entries from different kinds of work fall into
 * one sequence.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Tween.h"

namespace {

using Journal = std::vector<std::string>;

// Notes each kind of work in the order the frame runs it.
class Witness : public rt::Component {
public:
    // Registers the operation under its name, which is how invoke() finds it.
    explicit Witness(Journal& j) : journal_(j) { on("Timed", [this] { journal_.push_back("timed call"); }); }
    void start() override { journal_.push_back("start"); }
    void update() override {
        // Tells whether the press is still visible to update() in the frame that delivered it to
        // the pointer handler.
        journal_.push_back(rt::Input::pointerDown() ? "update sees the press" : "update");
    }
    void onPointerDown(const rt::PointerEvent&) override { journal_.push_back("pointer"); }
    rt::Routine routine() {
        // Waiting first puts the entry into the frame's own routine step and not into the
        // startRoutine() call.
        co_await rt::NextFrame{};
        journal_.push_back("routine");
    }

private:
    Journal& journal_;
};

class FrameLoopTest : public HeadlessFixture {
protected:
    FrameLoopTest() {
        auto& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        // Set back along z so that an object at the origin is in view and a pointer can hit its
        // collider.
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<rt::Camera>();
    }
    Journal journal;
};

TEST_F(FrameLoopTest, AFrameRunsDueWorkThenPointerThenUpdatesThenTweens) {
    auto& o = scene().createObject("Witness");
    o.addComponent<rt::BoxCollider>();
    auto& w = o.addComponent<Witness>(journal);
    w.invoke("Timed", 0);
    w.startRoutine(w.routine());
    rt::Tweens::value(o, 0, 1, 0, [&](float) { journal.push_back("tween"); });
    backend.pressPointer({225, 400});
    backend.step();
    // Timed calls, routines and pointer handlers all come before start() in an object's first
    // frame, so they cannot rely on anything start() sets up.
    EXPECT_EQ(journal, (Journal{"timed call", "routine", "pointer", "start", "update sees the press", "tween"}));
}

TEST_F(FrameLoopTest, ObjectsDestroyedDuringAFrameGoAtItsEnd) {
    auto& o = scene().createObject("Doomed");
    auto& w = o.addComponent<Witness>(journal);
    // The call falls due before start() in the same frame, yet start() and update() still follow;
    // the object is gone only in the next step.
    w.on("Die", [&] { o.destroy(); });
    w.invoke("Die", 0);
    backend.step();
    EXPECT_EQ(journal, (Journal{"start", "update"})) << "it still updates in the frame it is destroyed";
    backend.step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(FrameLoopTest, EveryFrameAdvancesBothClocksByTheFixedDelta) {
    backend.step(6);
    // Six steps make 0.1 seconds, so one frame is a sixtieth of a second. The tolerance absorbs
    // rounding in the sum.
    EXPECT_NEAR(rt::Time::time(), 0.1, 1e-9);
    EXPECT_NEAR(rt::Time::realtimeSinceStartup(), 0.1, 1e-9);
    EXPECT_EQ(rt::Time::frameCount(), 6);
}

TEST_F(FrameLoopTest, KeysHaveOneFrameEdges) {
    std::vector<std::string> seen;
    class KeyWatcher : public rt::Component {
    public:
        explicit KeyWatcher(std::vector<std::string>& s) : s_(s) {}
        void update() override {
            // The edge is asked for first, so the frame of the press reads "down" whatever key()
            // says in it.
            std::string state = rt::Input::keyDown(rt::Key::Back) ? "down" : rt::Input::key(rt::Key::Back) ? "held" : "-";
            if (rt::Input::keyUp(rt::Key::Back)) state += " up";
            s_.push_back(state);
        }

    private:
        std::vector<std::string>& s_;
    };
    scene().createObject("Keys").addComponent<KeyWatcher>(seen);
    backend.pressKey(rt::Key::Back);
    backend.step(3);
    backend.releaseKey(rt::Key::Back);
    backend.step(2);
    // In the frame of the release, key() is already false while keyUp() is true, hence "- up". The
    // edge has passed one frame later.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "held", "held", "- up", "-"}));
}

TEST_F(FrameLoopTest, AShortcutPressedAndLetGoWithinOneFrameCounts) {
    std::vector<bool> seen;
    class ShortcutWatcher : public rt::Component {
    public:
        explicit ShortcutWatcher(std::vector<bool>& s) : s_(s) {}
        void update() override { s_.push_back(rt::Input::control() && rt::Input::keyDown(rt::Key::V)); }

    private:
        std::vector<bool>& s_;
    };
    scene().createObject("Keys").addComponent<ShortcutWatcher>(seen);
    backend.pressKey(rt::Key::LeftControl);
    backend.pressKey(rt::Key::V);
    backend.releaseKey(rt::Key::V);
    backend.releaseKey(rt::Key::LeftControl);
    // All four events arrive before the first of these steps, which must still see V go down with
    // Control, though both are up again by then. The second step sees nothing left over.
    backend.step(2);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
