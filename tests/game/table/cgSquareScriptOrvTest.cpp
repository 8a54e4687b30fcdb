/*
 * Drives single board squares through their marks, touch callbacks and sprite changes, and reads
 * the result from the overlay children. A square's temporary mark, legal-target mark, selected
 * mark and check mark live on separate child objects, so the tests look at both the visibility and
 * the tint of the child concerned. Timed behaviour is checked by advancing the simulated clock,
 * and touches go through the backend and the camera as pointer events. The sprite test changes the
 * square's own scale and checks that the overlays make up for it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ViewFixture.h"

namespace game {
namespace {

using test::ViewFixture;

class SquareViewTest : public ViewFixture {};

TEST_F(SquareViewTest, OverlaysStartHiddenAndTheSpriteColourIsTheNeutralTint) {
    cgSquareScriptOrv& e4 = makeSquare("e4");
    for (const char* overlay : {"Highlighter", "Highlighter2", "SelectedHighlighter", "CheckHighlighter"}) {
        EXPECT_FALSE(shown(e4, overlay)) << overlay;
    }
    // changeColor compares against this colour to decide whether the legal-target mark shows, so
    // it has to match the square's sprite from the start.
    EXPECT_EQ(e4.startColor, (rt::Color{0.9f, 0.9f, 0.8f, 1}));
}

TEST_F(SquareViewTest, TheLastMoveMarkHidesFiveSecondsAfterTheLatestCall) {
    cgSquareScriptOrv& e4 = makeSquare("e4");
    e4.highlightTemporarily(e4.recentMoveColor);
    EXPECT_TRUE(shown(e4, "Highlighter"));
    // The second call comes at 3 s and must restart the five seconds. At 7.9 s the mark is still
    // there, although the first call's time ran out at 5 s; at 8.05 s it is gone.
    runSeconds(3);
    e4.highlightTemporarily(e4.recentMoveColor);
    runSeconds(4.9);
    EXPECT_TRUE(shown(e4, "Highlighter"));
    runSeconds(0.15);
    EXPECT_FALSE(shown(e4, "Highlighter"));
}

TEST_F(SquareViewTest, StoppingTheLastMoveMarkHidesItAndItsTimer) {
    cgSquareScriptOrv& e4 = makeSquare("e4");
    e4.highlightTemporarily(e4.recentMoveColor);
    e4.StopTemporaryHighlight();
    EXPECT_FALSE(shown(e4, "Highlighter"));
    // A timer left running would hide a mark that is set again soon after the stop.
    EXPECT_FALSE(e4.isInvoking());
}

// Reads the tint through the transform, which also finds the overlay while it is hidden. The child
// and its sprite renderer must exist, as neither is checked.
rt::Color lastMoveTint(const cgSquareScriptOrv& square) {
    return square.transform().find("Highlighter")->gameObject().getComponent<rt::SpriteRenderer>()->color;
}

TEST_F(SquareViewTest, AHintTintsTheTemporaryMarkWhichTheLastMoveMarkNeverDoes) {
    const rt::Color hint{0, 0.5f, 0, 1};
    cgSquareScriptOrv& e4 = makeSquare("e4");
    cgSquareScriptOrv& d4 = makeSquare("d4");
    // Taken before any highlight, so it holds the overlay's own tint. It serves for d4 too, since
    // both squares come from the same builder.
    const rt::Color own = lastMoveTint(e4);
    ASSERT_EQ(e4.recentMoveColor, (rt::Color{1, 0, 0, 1}));

    e4.highlightTemporarily(e4.recentMoveColor);
    EXPECT_EQ(lastMoveTint(e4), own) << "the red last-move colour is only an argument";
    e4.highlightTemporarily(hint);
    EXPECT_TRUE(shown(e4, "Highlighter"));
    EXPECT_EQ(lastMoveTint(e4), hint);
    // The hint must not leak into the next mark: the same overlay object serves both, so its own
    // tint has to be put back here.
    e4.highlightTemporarily(e4.recentMoveColor);
    EXPECT_EQ(lastMoveTint(e4), own) << "a last move on a hinted square";

    struct Ending {
        const char* name;
        std::function<void(cgSquareScriptOrv&)> end;
    };
    // A hint can end in two ways, and both have to restore the tint as well as hide the mark. The
    // second waits 0.1 s past the time limit.
    const Ending endings[] = {
        {"stopped", [](cgSquareScriptOrv& s) { s.StopTemporaryHighlight(); }},
        {"timed out", [this](cgSquareScriptOrv&) { runSeconds(cgSquareScriptOrv::kLastMoveSeconds + 0.1); }},
    };
    for (const Ending& ending : endings) {
        d4.highlightTemporarily(hint);
        ending.end(d4);
        EXPECT_FALSE(shown(d4, "Highlighter")) << ending.name;
        EXPECT_EQ(lastMoveTint(d4), own) << ending.name;
    }
}

TEST_F(SquareViewTest, ALegalTargetMarkShowsForAnyColourButTheNeutralOne) {
    cgSquareScriptOrv& e4 = makeSquare("e4");
    e4.changeColor(e4.legalMoveToColor);
    EXPECT_TRUE(shown(e4, "Highlighter2"));
    auto* tint = e4.transform().find("Highlighter2")->gameObject().getComponent<rt::SpriteRenderer>();
    EXPECT_EQ(tint->color, e4.legalMoveToColor);

    // The threshold applies to squared differences: 1e-6 squared is about 1e-12 and counts as
    // equal, while the 1e-3 below gives about 1e-6 and counts as another colour.
    e4.changeColor({0.9f + 1e-6f, 0.9f, 0.8f, 1});
    EXPECT_FALSE(shown(e4, "Highlighter2")) << "a difference below 1e-10 counts as the same colour";
    e4.changeColor({0.9f + 1e-3f, 0.9f, 0.8f, 1});
    EXPECT_TRUE(shown(e4, "Highlighter2"));
    e4.changeColor(e4.startColor);
    EXPECT_FALSE(shown(e4, "Highlighter2"));
}

TEST_F(SquareViewTest, SelectedAndCheckMarksAreIndependent) {
    cgSquareScriptOrv& e4 = makeSquare("e4");
    e4.HighlightAsSelected();
    e4.HighlightAsCheck();
    // Both marks are on at this point, so clearing one shows whether it disturbs the other.
    e4.UnhighlightAsSelected();
    EXPECT_FALSE(shown(e4, "SelectedHighlighter"));
    EXPECT_TRUE(shown(e4, "CheckHighlighter"));
    e4.UnhighlightAsCheck();
    EXPECT_FALSE(shown(e4, "CheckHighlighter"));
}

TEST_F(SquareViewTest, TouchesOnTheSquareReachItsCallbacks) {
    cgSquareScriptOrv& e4 = makeSquare("e4");
    // This neighbour gives the release below another square to land on.
    makeSquare("e5");
    std::vector<std::string> seen;
    e4.SetCallbacks([&](cgSquareScriptOrv* s) { seen.push_back("down " + s->uniqueName); },
                    [&](cgSquareScriptOrv* s) { seen.push_back("up " + s->uniqueName); });
    rt::Vec3 p = camera->worldToScreenPoint(e4.transform().position());
    backend.pressPointer({p.x, p.y});
    frames(1);
    // One world unit up is a whole square, so the pointer has left e4 before it is released.
    backend.movePointer({p.x, p.y + camera->pixelsPerUnit()});
    frames(1);
    backend.releasePointer({p.x, p.y + camera->pixelsPerUnit()});
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down e4", "up e4"})) << "the release goes to the pressed square";
}

TEST_F(SquareViewTest, ASpriteOfAnySizeCoversOneUnitAndOverlaysKeepTheirSize) {
    cgSquareScriptOrv& fresh = makeSquare("d4", 0.8f);
    rt::GameObject& freshCheck = fresh.transform().find("CheckHighlighter")->gameObject();

    rt::Sprite wide = test::solidSprite(256, 0x336633ffu);
    // The 256-pixel sprite is 2 units wide, which makes 128 pixels one unit; 64 pixels are then
    // 0.5 units.
    wide.rect.height = 64;  // 2 units wide, half a unit high
    fresh.SetSprite(&wide);

    // The scale is the inverse of the sprite's size in units: 1 / 2 = 0.5 across and 1 / 0.5 = 2
    // up.
    EXPECT_EQ(fresh.transform().localScale(), (rt::Vec3{0.5f, 2, 1}));
    auto* box = fresh.gameObject().getComponent<rt::BoxCollider>();
    EXPECT_EQ(box->size, (rt::Vec3{2, 2, 1}));
    EXPECT_NEAR(box->bounds().size().x, 1, 1e-5f);
    // Overlays inherit the square's scale, so their local scale has to counter it: 1.6 x 0.5 = 0.8
    // across and 0.4 x 2 = 0.8 up.
    EXPECT_NEAR(freshCheck.transform().lossyScale().x, 0.8f, 1e-5f);
    EXPECT_NEAR(freshCheck.transform().lossyScale().y, 0.8f, 1e-5f);

    rt::Sprite square = test::solidSprite(128, 0x336633ffu);
    fresh.SetSprite(&square);
    EXPECT_EQ(fresh.transform().localScale(), (rt::Vec3{1, 1, 1}));
    // A second sprite change must work from the overlay's true size; a correction piled on the
    // previous one would drift away from 0.8.
    EXPECT_NEAR(freshCheck.transform().lossyScale().x, 0.8f, 1e-5f);
}

}  // namespace
}  // namespace game
