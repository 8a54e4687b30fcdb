/*
 * Builds the board scene's interface as one tree under a single canvas and returns pointers to the
 * parts that the game code drives. The play controls come first, and those that depend on the
 * screen's shape are registered with an OrientationLayout on the canvas, with an upright and a
 * wide placement. The three full-screen overlays follow, so that they draw above the controls. The
 * overlays and the thinking indicator are wired up completely and then switched off, to be shown
 * when the game needs them.
 */
#include "game/scenes/TableInterface.h"

#include <string>

#include "game/scenes/OrientationLayout.h"
#include "game/table/MovesView.h"
#include "game/table/cgGameOverScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

using Placement = OrientationLayout::Placement;

const rt::Color kInk{0.95f, 0.94f, 0.9f, 1};
const rt::Color kMutedInk{0.75f, 0.77f, 0.78f, 1};
const rt::Color kPanel{0.2f, 0.23f, 0.26f, 0.96f};
const rt::Color kDim{0, 0, 0, 0.55f};
const rt::Color kButton{0.33f, 0.55f, 0.36f, 1};
const rt::Color kQuietButton{0.32f, 0.36f, 0.4f, 1};
const rt::Color kTrack{0.08f, 0.09f, 0.1f, 0.9f};
const rt::Color kFill{0.45f, 0.75f, 0.5f, 1};

// Anchors are fractions of the parent, with (0, 0) at the lower left and (1, 1) at the upper
// right; positions are offsets from them.
constexpr rt::Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kBottomLeft{0, 0}, kLeft{0, 0.5f},
    kRight{1, 0.5f};

rt::GameObject& element(rt::Scene& scene, rt::GameObject& parent, const char* name, rt::Vec2 anchor, rt::Vec2 position,
                        rt::Vec2 size) {
    auto& o = scene.createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().place(anchor, position, size);
    return o;
}

rt::GameObject& fullScreen(rt::Scene& scene, rt::GameObject& parent, const char* name, rt::Color color) {
    auto& o = scene.createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().stretch();
    o.addComponent<rt::Image>().color = color;
    return o;
}

rt::Text& label(rt::GameObject& o, const std::string& text, float size, rt::Color color, bool bold = false) {
    auto& t = o.addComponent<rt::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.style = bold ? rt::FontStyle::Bold : rt::FontStyle::Regular;
    return t;
}

// The caption is a child stretched over the button, so it follows when the button is resized. The
// click handler is left to the caller.
rt::Button& button(rt::Scene& scene, rt::GameObject& parent, const char* name, const std::string& text, rt::Vec2 anchor,
                   rt::Vec2 position, rt::Vec2 size, rt::Color color) {
    auto& o = element(scene, parent, name, anchor, position, size);
    o.addComponent<rt::Image>().color = color;
    auto& b = o.addComponent<rt::Button>();
    auto& caption = scene.createObject("Text", &o.transform());
    caption.addComponent<rt::RectTransform>().stretch();
    label(caption, text, 20, kInk, true);
    return b;
}

rt::Text& textElement(rt::Scene& scene, rt::GameObject& parent, const char* name, const std::string& text,
                      rt::Vec2 position, rt::Vec2 size, float fontSize, rt::Color color, bool bold = false) {
    return label(element(scene, parent, name, kCentre, position, size), text, fontSize, color, bold);
}

// The board writes the whole list into a label of its own; the view shows the part that fits.
void buildMovesView(rt::Scene& scene, rt::GameObject& canvas, TableInterface::Objects& made) {
    made.movesView = &fullScreen(scene, canvas, "MovesView", kDim);
    auto& view = made.movesView->addComponent<MovesView>();
    auto& panel = element(scene, *made.movesView, "MovesPanel", kCentre, {0, 0}, {380, 560});
    auto& panelLook = panel.addComponent<rt::Image>();
    panelLook.color = kPanel;
    panelLook.raycastTarget = false;  // touches on the panel scroll or close the view
    textElement(scene, panel, "MovesTitle", "Moves", {0, 250}, {340, 40}, 24, kInk, true);
    rt::Button& close = button(scene, panel, "MovesCloseButton", "X", {1, 1}, {-30, -30}, {44, 44}, kQuietButton);
    // The handler keeps a plain pointer to the view, which sits on an ancestor of this button.
    MovesView* viewer = &view;
    close.onClick.add([viewer] { viewer->Close(); });
    // Holds the complete move list as data only: it has no size and is switched off below, so it
    // is never drawn, and the view reads it through `source`.
    auto& whole = element(scene, panel, "MovesSource", kCentre, {0, 0}, {0, 0});
    made.movesText = &label(whole, "Moves:\n", 17, kInk);
    whole.setActive(false);
    // Centred 20 below the middle, the list spans y from -255 to 215 inside a panel reaching from
    // -280 to 280, which keeps it clear of the title, whose lower edge is at 230.
    auto& list = element(scene, panel, "MovesList", kCentre, {0, -20}, {340, 470});
    view.list = &label(list, "", 17, kInk);
    // Set after label(), which has just chosen the regular style; equal letter widths keep the
    // moves in columns.
    view.list->style = rt::FontStyle::Mono;
    view.list->alignment = rt::TextAnchor::UpperLeft;
    view.source = made.movesText;
    // Must equal the height given to MovesList above, since the view uses it to decide how much of
    // the text fits.
    view.listHeight = 470;
    made.movesView->setActive(false);
}

// The picture, the text and the button are stacked in a panel 280 high: the picture spans y from
// 10 to 114, the text -54 to -6 and the button -120 to -72.
void buildPopup(rt::Scene& scene, rt::GameObject& canvas, TableInterface::Objects& made) {
    made.popup = &fullScreen(scene, canvas, "PreGameOverPopup", kDim);
    auto& panel = element(scene, *made.popup, "PopupPanel", kCentre, {0, 0}, {320, 280});
    panel.addComponent<rt::Image>().color = kPanel;
    made.winnerImage = &element(scene, panel, "WinnerImage", kCentre, {0, 62}, {104, 104}).addComponent<rt::Image>();
    made.popupText = &textElement(scene, panel, "PopupText", "", {0, -30}, {300, 48}, 30, kInk, true);
    // No click handler is added here; the button's object is handed out through `made` for the
    // caller to use.
    made.popupContinueButton = &button(scene, panel, "ContinueButton", "Continue", kCentre, {0, -96}, {180, 48}, kButton)
                                    .gameObject();
    made.popup->setActive(false);
}

void buildGameOverScreen(rt::Scene& scene, rt::GameObject& canvas, TableInterface::Objects& made) {
    made.gameOverScreen = &fullScreen(scene, canvas, "GameOverScreen", kDim);
    auto& panel = element(scene, *made.gameOverScreen, "GameOverPanel", kCentre, {0, 0}, {340, 360});
    panel.addComponent<rt::Image>().color = kPanel;
    // The component sits on the screen object itself, so showing or hiding that object takes its
    // labels and buttons along. Its fields are filled before the screen is switched off.
    auto& screen = made.gameOverScreen->addComponent<cgGameOverScriptOrv>();
    screen.displayText = &textElement(scene, panel, "ResultText", "", {0, 130}, {320, 50}, 32, kInk, true);
    screen.difficultyLevelText = &textElement(scene, panel, "DifficultyText", "", {0, 78}, {320, 32}, 20, kMutedInk);
    // Each count is a fixed caption on the left and an empty label on the right at the same
    // height; only the right-hand one is given to the component.
    textElement(scene, panel, "PlayedLabel", "Games played", {-50, 34}, {200, 30}, 19, kMutedInk);
    screen.numberOfGamesPlayedText = &textElement(scene, panel, "PlayedText", "", {100, 34}, {80, 30}, 22, kInk, true);
    textElement(scene, panel, "WinsLabel", "Games won", {-50, -2}, {200, 30}, 19, kMutedInk);
    screen.numberOfWinsText = &textElement(scene, panel, "WinsText", "", {100, -2}, {80, 30}, 22, kInk, true);
    screen.ResetButton = &button(scene, panel, "ResetButton", "New Game", kCentre, {0, -76}, {220, 50}, kButton);
    screen.MainMenuButton = &button(scene, panel, "MainMenuButton", "Main Menu", kCentre, {0, -138}, {220, 46}, kQuietButton);
    // Both buttons call the same component, through a pointer copied into each handler.
    cgGameOverScriptOrv* target = &screen;
    screen.ResetButton->onClick.add([target] { target->ResetBoard(); });
    screen.MainMenuButton->onClick.add([target] { target->MainMenu(); });
    made.gameOver = &screen;
    made.gameOverScreen->setActive(false);
}

}  // namespace

TableInterface::Objects TableInterface::build(rt::Scene& scene) {
    Objects made;
    auto& canvasObject = scene.createObject("Interface");
    made.canvas = &canvasObject;
    auto& canvas = canvasObject.addComponent<rt::Canvas>();
    // Sizes below are in units of a 450 by 800 screen, with width and height weighing equally in
    // the scale: a screen of 900 by 1600 pixels doubles them.
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    canvas.matchWidthOrHeight = 0.5f;
    auto& layout = canvasObject.addComponent<OrientationLayout>();

    // In the lower corner: the banner advertisement covers the top of the screen.
    rt::Button& menu = button(scene, canvasObject, "MenuButton", "Menu", kBottomLeft, {62, 40}, {104, 52}, kQuietButton);
    made.menuButton = &menu.gameObject();
    // The two placements are the same, so turning the screen leaves the button in its corner, 10
    // units from the left edge and 14 from the bottom.
    layout.add(*made.menuButton->getComponent<rt::RectTransform>(), {kBottomLeft, {62, 40}, {104, 52}},
               {kBottomLeft, {62, 40}, {104, 52}});

    // Upright, the message stands between the menu button and the captured pieces above the
    // board; on a wide screen in the free column left of the board, smaller so that no word
    // ("Promotion", "DANGER") is broken.
    const Placement messageUpright{kTop, {0, -96}, {400, 44}, 28};
    auto& message = element(scene, canvasObject, "Message", messageUpright.anchor, messageUpright.position,
                            messageUpright.size);
    made.message = &label(message, "", messageUpright.fontSize, kInk, true);
    // The last number in a placement is the font size, so the text drops from 28 to 20 along with
    // the narrower box.
    layout.add(*message.getComponent<rt::RectTransform>(), messageUpright, {kLeft, {68, 0}, {124, 150}, 20});

    // The thinking line and the progress bar show together, only while the computer thinks.
    const Placement thinkingUpright{kBottom, {0, 90}, {260, 46}};
    made.thinkingIndicator = &element(scene, canvasObject, "ThinkingIndicator", thinkingUpright.anchor,
                                      thinkingUpright.position, thinkingUpright.size);
    // Mirrors the message's wide column: 124 units wide, 6 in from the right edge.
    layout.add(*made.thinkingIndicator->getComponent<rt::RectTransform>(), thinkingUpright,
               {kRight, {-68, 0}, {124, 46}});
    auto& thinking = scene.createObject("ThinkingText", &made.thinkingIndicator->transform());
    thinking.addComponent<rt::RectTransform>().place({0.5f, 1}, {0, -14}, {260, 28});
    label(thinking, "Thinking...", 20, kMutedInk);
    auto& track = scene.createObject("ProgressTrack", &made.thinkingIndicator->transform());
    auto& trackPlace = track.addComponent<rt::RectTransform>();
    // Anchored to both lower corners with no extra width, the track is always as wide as the
    // indicator, 260 upright and 124 on a wide screen. It is 10 high, with its centre 6 above the
    // lower edge.
    trackPlace.anchorMin = {0, 0};
    trackPlace.anchorMax = {1, 0};
    trackPlace.anchoredPosition = {0, 6};
    trackPlace.sizeDelta = {0, 10};
    track.addComponent<rt::Image>().color = kTrack;
    made.progressBar = &scene.createObject("ProgressBar", &track.transform());
    auto& bar = made.progressBar->addComponent<rt::RectTransform>();
    bar.stretch();
    // Progress is shown by scaling x from 0 to 1, and the pivot on the left edge makes the bar
    // grow rightwards: at 0.25 a track of 260 shows 65 units. A central pivot would make it spread
    // both ways from the middle.
    bar.pivot = {0, 0.5f};
    made.progressBar->addComponent<rt::Image>().color = kFill;
    // Starts empty; only x is scaled, so the height stays that of the track.
    made.progressBar->transform().setLocalScale({0, 1, 1});
    made.thinkingIndicator->setActive(false);

    // These have to come after the controls above, since later siblings are drawn over earlier
    // ones.
    buildMovesView(scene, canvasObject, made);
    buildPopup(scene, canvasObject, made);
    buildGameOverScreen(scene, canvasObject, made);
    return made;
}

}  // namespace game
