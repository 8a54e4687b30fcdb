/*
 * Builds the players card and the sets card and registers both with the layout, so that they move
 * when the screen turns. One BoardModeUIHandler sits on the players card and ties its controls
 * together: the toggles point to it, and it points back to the toggles, the slider and the label
 * that can stand in for the slider. The sets card is filled by SetTiles from the catalogue. The
 * caller gets the cards, the handler and both toggles, to link them with the rest of its screen.
 */
#include "game/scenes/OptionsCards.h"

#include <string>

#include "game/menus/BoardModeUIHandler.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/PlayerToggleButton.h"
#include "game/menus/UIPreferenceSlider.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/OrientationLayout.h"
#include "game/scenes/SetTiles.h"
#include "game/scenes/UiKit.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"

namespace game {

namespace {

using Tone = UiKit::Tone;
constexpr int kLevels = ChessLevelManager::kHardestLevel;
// Positions of the two kings in the sprite list of a pieces set. The list is indexed without a
// check, so it needs at least 12 sprites.
constexpr int kBlackKing = 0, kWhiteKing = 11;
constexpr rt::Vec2 kCentre{0.5f, 0.5f};

rt::Color tint(Color c) { return {c.r, c.g, c.b, c.a}; }

rt::Text& caption(rt::Scene& scene, rt::GameObject& panel, const char* name, const char* text, float y) {
    rt::Text& t = UiKit::label(scene, panel, name, text, {0, y}, {370, 24}, 17, true, rt::TextAnchor::MiddleLeft);
    t.color = tint(UiPainter::palette().mutedInk);
    return t;
}

// Makes one row: a king on a disc, the side's name and the toggle. The side's name also prefixes
// the object names, as in "WhiteBadge" and "WhitePlayer", so the two rows stay distinct on one
// panel.
PlayerToggleButton& playerRow(rt::Scene& scene, rt::GameObject& panel, const char* side, int kingSprite, float y,
                              BoardModeUIHandler& handler) {
    const std::string name = side;
    // The picture comes from the basic set whichever set is chosen. Without that look the row is
    // still built, just with no badge.
    if (const ArtLibrary::PiecesLook* look = ArtLibrary::shared().pieces("PiecesImageSetBasic")) {
        auto& badge = UiKit::element(scene, panel, name + "Badge", {0.5f, 0.5f}, {-162, y}, {54, 54});
        auto& disc = badge.addComponent<rt::Image>();
        disc.sprite = UiKit::sprite("knob", {54, 54});
        disc.raycastTarget = false;
        auto& king = UiKit::element(scene, panel, name + "King", {0.5f, 0.5f}, {-162, y + 1}, {42, 42});
        auto& image = king.addComponent<rt::Image>();
        image.sprite = look->sprites[static_cast<size_t>(kingSprite)];
        image.raycastTarget = false;
    }
    UiKit::label(scene, panel, name + "Label", name, {-75, y}, {110, 40}, 21, true, rt::TextAnchor::MiddleLeft);
    auto& toggle =
        UiKit::button<PlayerToggleButton>(scene, panel, name + "Player", "", {102, y}, {176, 50}, Tone::Quiet);
    auto& human = UiKit::element(scene, toggle.gameObject(), "HumanLook", {0.5f, 0.5f}, {0, 0}, {176, 50});
    auto& humanImage = human.addComponent<rt::Image>();
    humanImage.sprite = UiKit::sprite("primary", {176, 50});
    // This image covers the whole toggle, so it must let presses through to the button beneath.
    humanImage.raycastTarget = false;
    // Moved to the front of the child list so that the toggle's text and highlighter, which follow
    // it, are drawn over it.
    human.transform().setSiblingIndex(0);
    toggle.onState = &human;
    // The three child names must match those UiKit::button creates. The results are used without a
    // null check, so a renamed child would crash here.
    toggle.textField = toggle.gameObject().findChild("Text")->getComponent<rt::Text>();
    toggle.highlighter = toggle.gameObject().findChild("Highlighter");
    toggle.highlighter->setActive(false);
    toggle.gameObject().findChild("DownState")->setActive(false);
    toggle.uiHandler = &handler;
    return toggle;
}

void difficultyRow(rt::Scene& scene, rt::GameObject& panel, BoardModeUIHandler& handler, float y) {
    caption(scene, panel, "DifficultyCaption", "Difficulty", y + 42);
    rt::Slider& slider = UiKit::slider(scene, panel, "DifficultySlider", {0, y}, {344, 46}, 1, kLevels);
    auto& preference = slider.gameObject().addComponent<UIPreferenceSlider>();
    preference.preferenceName = "difficultyLevel";
    preference.defaultValue = ChessLevelManager::kEasiestLevel;
    // How far the handle's centre gets from the middle: the width less one handle of 46, halved.
    // That is (344 - 46) / 2 = 149, so the ticks run from -149 to 149.
    const float travel = (344 - 46) / 2.0f;
    for (int level = 1; level <= kLevels; ++level) {
        // Spreads the levels evenly: level 1 gives -149, the last level -149 + 298 = 149, and a
        // level halfway between gives 0. It divides by kLevels - 1, so there must be more than one
        // level.
        const float x = -travel + 2 * travel * static_cast<float>(level - 1) / (kLevels - 1);
        rt::Text& tick = UiKit::label(scene, slider.gameObject(), "Tick" + std::to_string(level),
                                      std::to_string(level), {x, -34}, {30, 20}, 14);
        tick.color = tint(UiPainter::palette().mutedInk);
    }
    handler.difficultySlider = &slider.gameObject();
    // Lies almost exactly where the slider does, so the two would overlap if both were shown. The
    // handler gets both.
    auto& instead = UiKit::element(scene, panel, "DifficultyLabel", {0.5f, 0.5f}, {0, y - 6}, {344, 56});
    UiKit::label(scene, instead, "Text", "", {0, 0}, {344, 40}, 22, true);
    handler.difficultyNonSlider = &instead;
}

}  // namespace

OptionsCards::Objects OptionsCards::build(rt::Scene& scene, rt::GameObject& parent, OrientationLayout& layout,
                                          const ImageSetCatalogue& sets) {
    Objects made;
    // The panel starts with the same numbers as its upright placement, so the two must be changed
    // together. Upright the cards span y 8 to 304 and -300 to -4, a gap of 12; on a wide screen
    // they span x -425 to -11 and 11 to 425, a gap of 22.
    rt::GameObject& players = UiKit::panel(scene, parent, "PlayersCard", {0, 156}, {414, 296}).gameObject();
    layout.add(*players.getComponent<rt::RectTransform>(), {kCentre, {0, 156}, {414, 296}},
               {kCentre, {-218, 12}, {414, 296}});
    rt::GameObject& choices = UiKit::panel(scene, parent, "SetsCard", {0, -152}, {414, 296}).gameObject();
    layout.add(*choices.getComponent<rt::RectTransform>(), {kCentre, {0, -152}, {414, 296}},
               {kCentre, {218, 12}, {414, 296}});

    // Must exist before the rows, since each toggle stores its address.
    auto& handler = players.addComponent<BoardModeUIHandler>();
    caption(scene, players, "PlayersCaption", "Players", 106);
    PlayerToggleButton& white = playerRow(scene, players, "White", kWhiteKing, 56, handler);
    PlayerToggleButton& black = playerRow(scene, players, "Black", kBlackKing, -6, handler);
    handler.button1 = &white;
    handler.button2 = &black;
    difficultyRow(scene, players, handler, -100);

    caption(scene, choices, "BoardCaption", "Board", 118);
    SetTiles::boardRow(scene, choices, sets, {0, 62}, 74, 92);
    caption(scene, choices, "PiecesCaption", "Pieces", -22);
    SetTiles::piecesRow(scene, choices, sets, {0, -78}, 74, 92);

    made.playersCard = &players;
    made.setsCard = &choices;
    made.boardMode = &handler;
    made.white = &white;
    made.black = &black;
    return made;
}

}  // namespace game
