/*
 * Builds the whole options scene: managers, image sets, camera, canvas, the two cards, the bottom
 * buttons and a hidden results popup. The buttons carry no callbacks here. A click reaches
 * OptionsSceneController::HandleButtonClick, which picks the action by the button's object name,
 * and build gives that controller the handler and popup it acts on. Elements that move when the
 * screen turns are added to one OrientationLayout on the canvas. The tabbing links and the
 * ButtonController come last, as they need the finished buttons.
 */
#include "game/scenes/OptionsScene.h"

#include <string>

#include "game/menus/BoardModeUIHandler.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/PlayerToggleButton.h"
#include "game/menus/StatPopupController.h"
#include "game/menus/UIPreferenceSlider.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/scenes/OptionsCards.h"
#include "game/scenes/OptionsSceneController.h"
#include "game/scenes/OrientationLayout.h"
#include "game/scenes/SceneManagers.h"
#include "game/scenes/SetTiles.h"
#include "game/scenes/TurningCanvasFit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonController.h"
#include "game/ui/RubberButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"

namespace game {

namespace {

using Tone = UiKit::Tone;
constexpr int kLevels = ChessLevelManager::kHardestLevel;
constexpr rt::Vec2 kCentre{0.5f, 0.5f};

rt::Color tint(Color c) { return {c.r, c.g, c.b, c.a}; }


// Fills a table with one row per level and hands its labels to the StatPopupController. Headings
// and level numbers are written here; the statistics cells start empty.
void resultsPopup(rt::Scene& scene, rt::GameObject& canvas, OptionsSceneController& controller) {
    auto& popup = scene.createObject("ResultsPopup", &canvas.transform());
    popup.addComponent<rt::RectTransform>().stretch();
    popup.addComponent<rt::Image>().color = {0, 0, 0, 0.6f};
    rt::GameObject& panel = UiKit::panel(scene, popup, "ResultsPanel", {0, 0}, {410, 420}).gameObject();
    UiKit::label(scene, panel, "ResultsTitle", "Results", {0, 172}, {360, 40}, 26, true);
    auto& stats = popup.addComponent<StatPopupController>();
    // These three arrays run in parallel, one entry per column, and the loops below count on six.
    const char* headings[] = {"Level", "Played", "Won", "Lost", "Tied", "Win %"};
    const float columns[] = {-160, -100, -45, 5, 55, 130};
    const float widths[] = {56, 60, 50, 50, 50, 100};
    for (int c = 0; c < 6; ++c) {
        rt::Text& head = UiKit::label(scene, panel, std::string("Heading") + headings[c], headings[c],
                                      {columns[c], 120}, {widths[c], 24}, 15, true);
        head.color = tint(UiPainter::palette().mutedInk);
    }
    // One list for each column after "Level", in heading order, which is why column c writes to
    // lists[c - 1]. Swapping two entries would put figures under the wrong heading.
    StatPopupController::Labels* lists[] = {&stats.playsText, &stats.winsText, &stats.losesText, &stats.tiesText,
                                            &stats.winPercentText};
    for (int level = 1; level <= kLevels; ++level) {
        // Rows step down by 38 from the headings at 120: level 1 is at 82, level 2 at 44. Level 6
        // at -108 ends at -122, just above the Close button's top edge at -134; a seventh row
        // would run into it.
        const float y = 120 - 38.0f * static_cast<float>(level);
        const std::string row = std::to_string(level);
        UiKit::label(scene, panel, "Level" + row, row, {columns[0], y}, {widths[0], 28}, 17, true);
        for (int c = 1; c < 6; ++c) {
            // Levels are added in rising order, so level n sits at index n - 1 of each list.
            lists[c - 1]->emplace_back(
                &UiKit::label(scene, panel, std::string(headings[c]) + row, "", {columns[c], y}, {widths[c], 28}, 17));
        }
    }
    // The controller compares this exact object name, so renaming the button would stop it from
    // closing the popup.
    UiKit::button<RubberButton>(scene, panel, "CloseButton", "Close", {0, -160}, {180, 52}, Tone::Primary);
    controller.resultsPopup = &popup;
    popup.setActive(false);
}

}  // namespace

void OptionsScene::build(rt::Scene& scene) {
    SceneManagers::add(scene, ArtLibrary::shared().music().titleTheme);
    // Needed before the cards, whose tiles are made from these sets.
    const ImageSetCatalogue& sets = ImageSetCatalogue::ensure(scene);
    auto& eye = scene.createObject("MainCamera");
    eye.setTag("MainCamera");
    // Set back along z, so that content at z 0 lies in front of the camera.
    eye.transform().setPosition({0, 0, -10});
    auto& camera = eye.addComponent<rt::Camera>();
    camera.backgroundColor = tint(UiPainter::palette().backdropBottom);

    auto& canvasObject = scene.createObject("Interface");
    canvasObject.addComponent<rt::Canvas>();
    canvasObject.addComponent<TurningCanvasFit>();
    auto& layout = canvasObject.addComponent<OrientationLayout>();
    auto& controller = scene.createObject("ScreenController").addComponent<OptionsSceneController>();

    // Upright the two cards stand one above the other; on a wide screen side by side.
    UiKit::backdrop(scene, canvasObject);
    rt::Text& title = UiKit::label(scene, canvasObject, "Title", "New Game", {0, 352}, {400, 48}, 32, true);
    // The upright placement repeats the numbers given to the label above; change both together, or
    // the title will jump when the layout is first applied.
    layout.add(*title.gameObject().getComponent<rt::RectTransform>(), {kCentre, {0, 352}, {400, 48}},
               {kCentre, {0, 203}, {400, 48}});
    OptionsCards::Objects cards = OptionsCards::build(scene, canvasObject, layout, sets);
    BoardModeUIHandler& handler = *cards.boardMode;
    controller.boardMode = &handler;
    PlayerToggleButton& white = *cards.white;
    PlayerToggleButton& black = *cards.black;
    rt::GameObject& players = *cards.playersCard;

    // "ResultsButton" and "ContinueButton" are the names the controller looks for. Upright and
    // wide differ only in height: -348 becomes -196, as a wide screen has less room below the
    // middle.
    auto& results = UiKit::button<RubberButton>(scene, canvasObject, "ResultsButton", "Results", {-112, -348},
                                                {150, 56}, Tone::Quiet);
    layout.add(*results.gameObject().getComponent<rt::RectTransform>(), {kCentre, {-112, -348}, {150, 56}},
               {kCentre, {-112, -196}, {150, 56}});
    auto& go = UiKit::button<RubberButton>(scene, canvasObject, "ContinueButton", "Continue", {78, -348}, {214, 56},
                                           Tone::Primary);
    layout.add(*go.gameObject().getComponent<rt::RectTransform>(), {kCentre, {78, -348}, {214, 56}},
               {kCentre, {78, -196}, {214, 56}});
    // Created after the cards and buttons, so that it comes later among the canvas's children and
    // covers them when opened.
    resultsPopup(scene, canvasObject, controller);

    // The links are one-way and need not mirror each other: Results and Continue both lead up to
    // Black, but Black leads down to Continue alone. Results is reached by going left from
    // Continue.
    white.tabbingDown = {&black};
    black.tabbingUp = {&white};
    black.tabbingDown = {&go};
    results.tabbingRight = {&go};
    results.tabbingUp = {&black};
    go.tabbingLeft = {&results};
    go.tabbingUp = {&black};
    // The player toggles first; the controller adds the canvas's own buttons when it starts.
    canvasObject.addComponent<ButtonController>().AddButtons(players);
}

}  // namespace game
