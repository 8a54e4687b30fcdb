/*
 * Drives the move list window of the board scene through simulated frames, pointer and keys. The
 * tests write or play moves into the board's log, open the view and compare its text and first
 * visible line with that log. Input only takes effect as frames run, so each press, drag step and
 * key is followed by at least one frame.
 */
#include "game/table/MovesView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardTest.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {
namespace {

using test::BoardTest;

class MovesViewTest : public BoardTest {
protected:
    // The board's list of a game of `moves` moves by each side, in its log form.
    void writeLongList(int moves) {
        std::string text = "Moves:\n";
        for (int i = 1; i <= moves; ++i) {
            text += ' ';
            // The blank before the number lets a search for " 1. Nf3" miss lines such as "11. Nf3"
            // or "21. Nf3".
            text += std::to_string(i);
            text += ". Nf3 Nf6\n";
        }
        board().orvLog->text = text;
    }
    rt::GameObject& viewObject() { return *scene().find("MovesView"); }
    MovesView& view() { return *viewObject().getComponent<MovesView>(); }
    void openView() {
        frames(1);  // the dialog hub hides the view when it starts
        viewObject().setActive(true);
        frames(1);
        ASSERT_TRUE(view().IsShown());
    }
    // The centre of the panel on the screen, a point that surely lies on it whatever the layout.
    rt::Vec2 middle() {
        const rt::Rect r = scene().find("MovesPanel")->getComponent<rt::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::string shown() { return view().list->text; }
    // Press and release get a frame each, so the view sees two separate events.
    void tapAt(rt::Vec2 at) {
        backend.pressPointer(at);
        frames(1);
        backend.releasePointer(at);
        frames(1);
    }
};

TEST_F(MovesViewTest, ALongGameShowsItsLatestMovesAndScrolls) {
    open(BoardMode::PlayerVsPlayer);
    writeLongList(60);
    openView();
    const int visible = view().visibleLines();
    // Without more lines than fit, there would be nothing to scroll and the checks below would
    // prove nothing.
    ASSERT_GT(view().lineCount(), visible);
    // The last screenful: with 61 lines and 20 visible, the first would be 41.
    EXPECT_EQ(view().firstLine(), view().lineCount() - visible);
    EXPECT_NE(shown().find("60. Nf3"), std::string::npos) << shown();
    EXPECT_EQ(shown().find(" 1. Nf3"), std::string::npos);

    // New moves keep the end in view.
    writeLongList(61);
    frames(1);
    EXPECT_NE(shown().find("61. Nf3"), std::string::npos) << shown();

    backend.typeKey(rt::Key::Up);
    frames(2);
    EXPECT_EQ(view().firstLine(), view().lineCount() - visible - 1);

    // Dragging down brings the first moves back.
    const rt::Vec2 at = middle();
    backend.pressPointer(at);
    frames(1);
    // Ten steps of 300 pull the pointer 3000 down, far more than the list needs, so this also
    // shows that the first line stops at 0.
    for (int step = 1; step <= 10; ++step) {
        backend.movePointer({at.x, at.y - 300.0f * static_cast<float>(step)});
        frames(1);

    }
    backend.releasePointer({at.x, at.y - 3000});
    frames(1);
    EXPECT_TRUE(view().IsShown()) << "a drag is no tap";
    EXPECT_EQ(view().firstLine(), 0);
    // Position 0 means that the heading is the very first text shown.
    EXPECT_EQ(shown().find("Moves:"), 0u) << shown();
}

TEST_F(MovesViewTest, ATapTheCloseButtonOrTheBackKeyClosesIt) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"a tap on it", [this] { tapAt(middle()); }},
        {"its close button", [this] { tapElement(*scene().find("MovesCloseButton")); }},
        {"the back key", [this] {
             backend.typeKey(rt::Key::Back);
             frames(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(BoardMode::PlayerVsPlayer);
        // One move makes the list more than its heading, yet short enough to be shown whole, hence
        // the comparison with the full log.
        play("e2", "e4");
        openView();
        EXPECT_EQ(shown(), board().orvLog->text);
        c.close();
        EXPECT_FALSE(view().IsShown());
        // Each case opens its own scene, so the former one must go first or find could return its
        // objects.
        engine.scenes().unloadAll();
    }
}

}  // namespace
}  // namespace game
