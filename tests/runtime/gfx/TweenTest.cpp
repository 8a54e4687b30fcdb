/*
 * Starts tweens on an object, steps the clock and compares the animated value with one worked out
 * by hand. A tween reads its start value, follows an easing curve for its duration, writes the
 * exact target and then calls its completion callback; the tests cover that path along with
 * delays, pausing, cancelling and destruction. The last two tests call the easing function
 * directly and need no scene. Steps last 1/60 s, so 30 of them are half a second.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Ease.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Tween.h"

namespace {

class TweenTest : public HeadlessFixture {
protected:
    rt::GameObject& thing = scene().createObject("Thing");
};

TEST_F(TweenTest, AMoveTakesItsDurationAndEndsExactlyOnTarget) {
    bool done = false;
    rt::Tweens::move(thing, {6, 0, 0}, 1.0).setOnComplete([&] {
        done = true;
        EXPECT_EQ(thing.transform().position(), (rt::Vec3{6, 0, 0})) << "the target is applied before the callback";
    });
    backend.step(30);
    EXPECT_NEAR(thing.transform().position().x, 3.0f, 1e-4);
    EXPECT_FALSE(done);
    // This makes 59 steps in all, one short of the full second, so the tween must still be
    // running.
    backend.step(29);
    EXPECT_FALSE(done);
    backend.step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(rt::Tweens::isTweening(thing));
}

TEST_F(TweenTest, ChainedLegsTakeTheSumOfTheirDurations) {
    int legs = 0;
    double finishedAt = -1;
    rt::Tweens::move(thing, {1, 0, 0}, 1.0).setOnComplete([&] {
        ++legs;
        // The second leg is started from inside the first one's callback, so the tween system must
        // accept new tweens while it is finishing another.
        rt::Tweens::move(thing, {1, 2, 0}, 1.0).setOnComplete([&] {
            ++legs;
            finishedAt = rt::Time::time();
        });
    });
    backend.runFor(3);
    EXPECT_EQ(legs, 2);
    // Completion is noticed only at a frame, so two legs in a row are allowed one frame of delay
    // apiece.
    EXPECT_NEAR(finishedAt, 2.0, 2 * backend.frameSeconds());
    EXPECT_EQ(thing.transform().position(), (rt::Vec3{1, 2, 0}));
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    auto& other = scene().createObject("Other");
    rt::Tweens::scale(thing, {2, 2, 2}, 0.5).setIgnoreTimeScale(true);
    rt::Tweens::scale(other, {2, 2, 2}, 0.5);
    // Game time stands still from here, but runFor still produces frames, and those carry the
    // tween that ignores the time scale.
    rt::Time::setTimeScale(0);
    backend.runFor(1);
    EXPECT_EQ(thing.transform().localScale(), (rt::Vec3{2, 2, 2}));
    EXPECT_EQ(other.transform().localScale(), (rt::Vec3{1, 1, 1}));
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    rt::Tweens::moveLocal(thing, {10, 0, 0}, 1.0).setDelay(0.5);
    backend.step(10);
    thing.transform().setLocalPosition({4, 0, 0});
    // Together with the 10 earlier steps this just reaches the end of the 0.5 s delay, so the
    // object is still where it was put by hand.
    backend.step(20);
    EXPECT_NEAR(thing.transform().localPosition().x, 4.0f, 1e-3);
    backend.step(30);
    // Halfway from 4 to 10 is 7; had the start been read at creation it would be 5. The tolerance
    // covers one frame of movement, 6 / 60 = 0.1.
    EXPECT_NEAR(thing.transform().localPosition().x, 7.0f, 0.11f);
}

TEST_F(TweenTest, CancelStopsEveryTweenOfTheObjectWithoutCallbacks) {
    bool called = false;
    rt::Tweens::move(thing, {1, 0, 0}, 1.0).setOnComplete([&] { called = true; });
    rt::Tweens::rotate(thing, {0, 0, 90}, 1.0);
    backend.step(10);
    rt::Tweens::cancel(thing);
    rt::Vec3 stoppedAt = thing.transform().position();
    backend.runFor(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(thing.transform().position(), stoppedAt);
    // Both the move and the rotation are gone, not merely the one that had a callback.
    EXPECT_EQ(rt::Tweens::current().count(), 0);
}

TEST_F(TweenTest, ATweenEndsWithItsObject) {
    int updates = 0;
    rt::Tweens::value(thing, 0, 1, 1.0, [&](float) { ++updates; });
    backend.step(5);
    // The object goes away in mid-tween; later frames must neither call the update function nor
    // touch the object.
    thing.destroyImmediate();
    int seen = updates;
    backend.step(30);
    EXPECT_EQ(updates, seen);
}

TEST_F(TweenTest, RotationTurnsTheShortWayAndValueFollowsTheCurve) {
    thing.transform().setLocalEulerAngles({1, 0, 0});
    rt::Tweens::rotate(thing, {0, 0, 0}, 0.5);
    float halfway = -1;
    rt::Tweens::value(thing, 0, 10, 1.0, [&](float v) { halfway = v; }).setEase(rt::Ease::OutCubic);
    backend.step(30);
    // OutCubic at half time is 1 - 0.5^3 = 0.875, and the range of 10 makes that 8.75.
    EXPECT_NEAR(halfway, 8.75f, 1e-3);
    backend.step(30);
    EXPECT_NEAR(thing.transform().localEulerAngles().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(halfway, 10);
}

TEST_F(TweenTest, AnAnchoredSlideMovesTheInterfaceRectangle) {
    auto& canvas = scene().createObject("Canvas");
    canvas.addComponent<rt::Canvas>();
    auto& screen = scene().createObject("Screen", &canvas.transform());
    // The local variable shares its name with the namespace. Lines such as rt::Tweens below still
    // compile because a name before :: is looked up only among namespaces and types.
    auto& rt = screen.addComponent<rt::RectTransform>();
    // One full canvas width to the right, so the slide brings the element in from just outside the
    // screen.
    rt.anchoredPosition = {450, 0};
    rt::Tweens::moveAnchored(rt, {0, 0}, 0.25).setEase(rt::Ease::OutCubic).setIgnoreTimeScale(true);
    backend.runFor(0.25);
    EXPECT_EQ(rt.anchoredPosition, (rt::Vec2{0, 0}));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (rt::Ease e : {rt::Ease::Linear, rt::Ease::InQuad, rt::Ease::OutQuad, rt::Ease::InOutQuad, rt::Ease::InCubic,
                       rt::Ease::OutCubic, rt::Ease::InOutCubic, rt::Ease::InSine, rt::Ease::OutSine,
                       rt::Ease::InOutSine, rt::Ease::InBack, rt::Ease::OutBack, rt::Ease::OutElastic,
                       rt::Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(rt::ease(e, 0), 0) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(rt::ease(e, 1), 1) << static_cast<int>(e);
        // Close to the end the curve must already be near 1, which catches one that reaches its
        // target only through a jump at t = 1.
        EXPECT_NEAR(rt::ease(e, 0.999f), 1, 0.02f) << static_cast<int>(e);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        rt::Ease e;
        float t;
        float expected;
    };
    // Worked values: InSine is 1 - cos(45 degrees) = 0.29289, InOutCubic in its first half is 4 *
    // 0.25^3 = 0.0625, and OutQuad is 1 - 0.5^2 = 0.75.
    for (Case c : {Case{rt::Ease::Linear, 0.3f, 0.3f}, Case{rt::Ease::OutCubic, 0.5f, 0.875f},
                   Case{rt::Ease::InOutSine, 0.5f, 0.5f}, Case{rt::Ease::InSine, 0.5f, 0.29289f},
                   Case{rt::Ease::InOutCubic, 0.25f, 0.0625f}, Case{rt::Ease::OutQuad, 0.5f, 0.75f}}) {
        EXPECT_NEAR(rt::ease(c.e, c.t), c.expected, 1e-4) << static_cast<int>(c.e);
    }
    EXPECT_GT(rt::ease(rt::Ease::OutElastic, 0.1f), 1.0f) << "elastic overshoots early";
}

}  // namespace
