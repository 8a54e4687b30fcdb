/*
 * Builds the menu's full-screen panels under a given canvas: title, help, loading and statistics.
 * Most elements go through placed() or actionButton(), which create them in their upright position
 * and register both placements with the caller's OrientationLayout, so a later turn of the screen
 * moves them without rebuilding. Positions inside a card are relative to its centre, so a card and
 * its contents must change together. What the buttons do comes from the caller as functions, and
 * the finished panel is returned without being hidden here.
 */
#include "game/scenes/TitlePanels.h"

#include <array>

#include "game/menus/StatPopupController.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/OrientationLayout.h"
#include "game/ui/DialogLook.h"
#include "game/ui/RoundedPanel.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

using Look = DialogLook;
using Placement = OrientationLayout::Placement;

constexpr rt::Color kLightSquare{0.94f, 0.92f, 0.83f, 1};  // the basic board's squares
constexpr rt::Color kDarkSquare{0.48f, 0.61f, 0.36f, 1};
constexpr float kTitleSquare = 44;
constexpr rt::Vec2 kCentre = Look::kCentre;
constexpr rt::Vec2 kBottom{0.5f, 0};

// An element placed one way upright and another way on a screen on its side.
rt::GameObject& placed(rt::Scene& scene, rt::GameObject& parent, const std::string& name, OrientationLayout& layout,
                       Placement upright, Placement wide) {
    // Built upright first; the layout takes over from there and needs the element's RectTransform,
    // which is why it is registered only after creation.
    auto& o = Look::element(scene, parent, name, upright.anchor, upright.position, upright.size);
    layout.add(*o.getComponent<rt::RectTransform>(), upright, wide);
    return o;
}

rt::GameObject& screenPanel(rt::Scene& scene, rt::GameObject& canvas, const char* name) {
    auto& o = Look::stretched(scene, canvas, name);
    o.addComponent<rt::Image>().color = Look::kBackground;
    return o;
}

// On a wide screen the heading stands right of centre: the banner covers the top left.
void heading(rt::Scene& scene, rt::GameObject& parent, OrientationLayout& layout, const std::string& text) {
    Look::label(placed(scene, parent, "Heading", layout, {kCentre, {0, 320}, {400, 56}}, {kCentre, {250, 196}, {400, 56}}),
                text, 36, Look::kInk, true);
}

// Two ranks of the basic board with the pieces on their home squares, drawn by the pieces art.
void titleBoard(rt::Scene& scene, rt::GameObject& parent, OrientationLayout& layout) {
    // Eight by two squares of 44 plus a rim of 6 on each side: 364 by 100.
    const rt::Vec2 size{8 * kTitleSquare + 12, 2 * kTitleSquare + 12};
    auto& board = placed(scene, parent, "TitleBoard", layout, {kCentre, {0, 122}, size}, {kCentre, {-210, -46}, size});
    Look::panel(board, Look::kPanelEdge, 10, 5);
    // May be null when the art is not there; the squares are then drawn without pieces.
    const ArtLibrary::PiecesLook* pieces = ArtLibrary::shared().pieces("PiecesImageSetBasic");
    // Sprite order of a pieces set: black king to black pawn (0..5), white pawn to white king (6..11).
    constexpr std::array<int, 8> kBlackRank{4, 3, 2, 1, 0, 2, 3, 4};
    // Both arrays are indexed by file from the left: file 3 gives 1 and 10, the queens, and file 4
    // gives 0 and 11, the kings.
    constexpr std::array<int, 8> kWhiteRank{7, 8, 9, 10, 11, 9, 8, 7};
    for (int row = 0; row < 2; ++row) {
        for (int file = 0; file < 8; ++file) {
            // Centres run from -154 for the first file to 154 for the last; row 0, Black's, lies
            // at y = 22 and White's at -22.
            const float x = (file - 3.5f) * kTitleSquare;
            const float sy = (0.5f - row) * kTitleSquare;
            auto& square = Look::element(scene, board, "Square", kCentre, {x, sy}, {kTitleSquare, kTitleSquare});
            // An even sum is light, which makes the upper left square light and the lower left one
            // dark, as a8 and a1 are on a real board.
            square.addComponent<rt::Image>().color = (row + file) % 2 == 0 ? kLightSquare : kDarkSquare;
            if (!pieces) continue;
            auto& piece = Look::element(scene, square, "Piece", kCentre, {0, 0}, {kTitleSquare, kTitleSquare});
            piece.addComponent<rt::Image>().sprite = pieces->sprites[row == 0 ? kBlackRank[file] : kWhiteRank[file]];
        }
    }
}

void titleLettering(rt::Scene& scene, rt::GameObject& parent, OrientationLayout& layout) {
    const rt::Vec2 size{420, 100};
    // Made before the title so that it lies behind it. The offset of 3 right and 4 down is
    // repeated in both placements and has to change in both.
    Look::label(placed(scene, parent, "TitleShadow", layout, {kCentre, {3, 264}, size}, {kCentre, {-207, 120}, size}),
                "CHESS", 86, {0, 0, 0, 0.55f}, true);
    Look::label(placed(scene, parent, "TitleText", layout, {kCentre, {0, 268}, size}, {kCentre, {-210, 124}, size}),
                "CHESS", 86, Look::kInk, true);
    Look::label(placed(scene, parent, "Subtitle", layout, {kCentre, {0, 206}, {420, 30}}, {kCentre, {-210, 62}, {420, 30}}),
                "Play the computer or a friend", 20, Look::kMutedInk);
}

rt::Button& actionButton(rt::Scene& scene, rt::GameObject& parent, OrientationLayout& layout,
                         const TitlePanels::Action& a, Placement upright, Placement wide) {
    rt::Button& b = Look::button(scene, parent, a.name, a.caption, upright.position, upright.size, a.color, upright.anchor);
    // The button was created with the upright values alone; this adds the wide ones.
    layout.add(*b.gameObject().getComponent<rt::RectTransform>(), upright, wide);
    b.onClick.add(a.run);
    return b;
}

}  // namespace

rt::GameObject& TitlePanels::titleScreen(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                         const std::vector<Action>& mainActions,
                                         const std::vector<Action>& smallActions) {
    rt::GameObject& screen = screenPanel(scene, canvas, "TitleScreen");
    titleLettering(scene, screen, layout);
    titleBoard(scene, screen, layout);
    // The column stays centred whatever the number of buttons: under the title upright, beside it
    // on a wide screen.
    constexpr float kStep = 74;
    const float count = static_cast<float>(mainActions.size());
    for (size_t i = 0; i < mainActions.size(); ++i) {
        // The first action is the tallest at 68, which still fits within the step of 74.
        const rt::Vec2 size{300, i == 0 ? 68.0f : Look::kButtonHeight};
        // Offsets are symmetrical about zero: four buttons get 111, 37, -37 and -111, so upright
        // they stand at y = -8, -82, -156 and -230.
        const float offset = (count - 1) * kStep / 2 - static_cast<float>(i) * kStep;
        actionButton(scene, screen, layout, mainActions[i], {kCentre, {0, -119 + offset}, size},
                     {kCentre, {220, 30 + offset}, size});
    }
    constexpr float kSmallWidth = 136, kSmallGap = 8;
    // There is one gap fewer than there are buttons: three take 3 * 144 - 8 = 424 units, and their
    // centres come out at -144, 0 and 144.
    const float row = static_cast<float>(smallActions.size()) * (kSmallWidth + kSmallGap) - kSmallGap;
    for (size_t i = 0; i < smallActions.size(); ++i) {
        const float x = -row / 2 + kSmallWidth / 2 + static_cast<float>(i) * (kSmallWidth + kSmallGap);
        const Placement at{kBottom, {x, 44}, {kSmallWidth, 56}};
        rt::Button& b = actionButton(scene, screen, layout, smallActions[i], at, {kBottom, {x, 40}, {kSmallWidth, 56}});
        // Relies on Look::button naming its caption child "Text"; the smaller size suits the
        // narrow button.
        b.gameObject().findChild("Text")->getComponent<rt::Text>()->fontSize = 17;
    }
    return screen;
}

const std::vector<std::string>& TitlePanels::helpLines() {
    // Built on the first call and kept, so the returned reference stays valid. The help screen
    // divides by the number of lines, so the list must not be empty.
    static const std::vector<std::string> lines{
        "Move: tap a piece, then its square, or drag it there.",
        "Castle: move the king two squares, or tap the king and then the rook.",
        "Promote: a pawn that reaches the far rank becomes a queen.",
        "Take back: open the menu during a game and take back your last move.",
        "Copy and paste: Ctrl+C copies the game as text; Ctrl+V plays a game you pasted.",
        "Back (Escape) leaves a screen or a dialog.",
    };
    return lines;
}

rt::GameObject& TitlePanels::helpScreen(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                        std::function<void()> back) {
    rt::GameObject& screen = screenPanel(scene, canvas, "HelpScreen");
    heading(scene, screen, layout, "How to play");
    // Upright one tall card; on a wide screen a wide, low one with a line per rule.
    auto& card = placed(scene, screen, "HelpCard", layout, {kCentre, {0, 10}, {410, 520}}, {kCentre, {0, 4}, {840, 300}});
    Look::panel(card, Look::kPanel);
    const std::vector<std::string>& lines = helpLines();
    const float n = static_cast<float>(lines.size());
    // The lines share a fixed height, so adding one makes all of them lower instead of enlarging
    // the card. Six lines get about 83 units each upright and 47 on a wide screen, within cards of
    // 520 and 300.
    const float tall = 500.0f / n, low = 284.0f / n;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float k = static_cast<float>(i);
        // Line k is centred half a line below the top of its share: upright, the first of six is
        // at 250 - 41.7 = 208.3 and the last at -208.3.
        auto& line = placed(scene, card, "HelpLine", layout, {kCentre, {0, 250 - tall / 2 - k * tall}, {370, tall - 8}},
                            {kCentre, {0, 142 - low / 2 - k * low}, {800, low - 4}});
        Look::label(line, lines[i], 20, Look::kInk).alignment = rt::TextAnchor::MiddleLeft;
    }
    actionButton(scene, screen, layout, {"HelpBackButton", "Back", Look::kSecondary, std::move(back)},
                 {kCentre, {0, -330}, {260, Look::kButtonHeight}}, {kCentre, {0, -192}, {260, Look::kButtonHeight}});
    return screen;
}

rt::GameObject& TitlePanels::loadingScreen(rt::Scene& scene, rt::GameObject& canvas) {
    // Takes no layout, because a single centred line suits both ways of holding the screen.
    rt::GameObject& screen = screenPanel(scene, canvas, "LoadingScreen");
    Look::textElement(scene, screen, "LoadingText", "Loading...", {0, 0}, {300, 50}, 28, Look::kMutedInk, true);
    return screen;
}

rt::GameObject& TitlePanels::statisticsPopup(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                             std::function<void()> close, std::function<void()> reset) {
    rt::GameObject& popup = screenPanel(scene, canvas, "StatDialog");
    heading(scene, popup, layout, "Statistics");
    auto& card = placed(scene, popup, "StatCard", layout, {kCentre, {0, 20}, {420, 460}}, {kCentre, {0, 8}, {460, 300}});
    Look::panel(card, Look::kPanel);
    auto& stats = popup.addComponent<StatPopupController>();
    // These three arrays run in parallel, one entry per column, with x measured from the centre of
    // the card.
    constexpr std::array<const char*, 6> kColumns{"Level", "Played", "Won", "Lost", "Tied", "Win %"};
    constexpr std::array<float, 6> kX{-160, -92, -34, 18, 70, 142};
    constexpr std::array<float, 6> kWidth{64, 70, 50, 50, 50, 92};
    for (size_t c = 0; c < kColumns.size(); ++c) {
        auto& head = placed(scene, card, "Column", layout, {kCentre, {kX[c], 180}, {kWidth[c], 40}},
                            {kCentre, {kX[c], 118}, {kWidth[c], 36}});
        Look::label(head, kColumns[c], 17, Look::kMutedInk, true);
    }
    // Must follow the order of kColumns from "Played" on, because column c fills lists[c - 1]; a
    // swap would put counts under the wrong heading.
    StatPopupController::Labels* lists[] = {&stats.playsText, &stats.winsText, &stats.losesText, &stats.tiesText,
                                            &stats.winPercentText};
    // Rows go downwards from the headings, 70 apart upright and 44 on a wide screen: level 1 is at
    // y = 110 or 74, level 5 at -170 or -102.
    for (int level = 1; level <= 5; ++level) {
        const float k = static_cast<float>(level);
        for (size_t c = 0; c < kColumns.size(); ++c) {
            auto& cell = placed(scene, card, "Cell", layout, {kCentre, {kX[c], 180 - 70 * k}, {kWidth[c], 40}},
                                {kCentre, {kX[c], 118 - 44 * k}, {kWidth[c], 36}});
            // Column 0 shows the level number in bold; the others start blank.
            rt::Text& text = Look::label(cell, c == 0 ? std::to_string(level) : "", 22, Look::kInk, c == 0);
            // Levels are added in rising order, so entry 0 of each list belongs to level 1.
            if (c > 0) lists[c - 1]->emplace_back(&text);
        }
    }
    // The two buttons are 168 wide and centred at -94 and 94, which leaves 20 units between them.
    actionButton(scene, popup, layout, {"ResetGameButton", "Reset all", Look::kDanger, std::move(reset)},
                 {kCentre, {-94, -330}, {168, Look::kButtonHeight}}, {kCentre, {-94, -192}, {168, Look::kButtonHeight}});
    actionButton(scene, popup, layout, {"StatCloseButton", "Close", Look::kPrimary, std::move(close)},
                 {kCentre, {94, -330}, {168, Look::kButtonHeight}}, {kCentre, {94, -192}, {168, Look::kButtonHeight}});
    return popup;
}

}  // namespace game
