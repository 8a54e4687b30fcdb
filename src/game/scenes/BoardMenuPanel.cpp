/*
 * Builds the options dialog, a dark cover holding a panel of switches, volume sliders, set tiles
 * and buttons, and acts on its button clicks. Switches and push buttons get the panel as their
 * handler, and HandleButtonClick tells them apart by object name, so the names in both places must
 * agree. build fills in only movesView; the caller sets board and uiEvents afterwards, and the
 * buttons that need them do nothing until then.
 */
#include "game/scenes/BoardMenuPanel.h"

#include <string>

#include "game/menus/ChessUIEVents.h"
#include "game/menus/UIVolumeSlider.h"
#include "game/scenes/SetTiles.h"
#include "game/scenes/ShrinkToFit.h"
#include "game/scenes/UiKit.h"
#include "game/table/cgBorderToggleButton.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/ui/MusicToggleButton.h"
#include "game/ui/RubberButton.h"
#include "game/ui/SoundToggleButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"

namespace game {

namespace {

using Tone = UiKit::Tone;

// Makes a label and a switch of type T on one line, named from the same stem: "Sound" gives
// "SoundLabel" and "SoundToggle". HandleButtonClick has no case for the switch names, so a
// switch's effect has to come from T itself.
template <class T>
T& switchRow(rt::Scene& scene, rt::GameObject& panel, const char* name, const char* text, float y,
             BoardMenuPanel& handler) {
    UiKit::label(scene, panel, std::string(name) + "Label", text, {-60, y}, {200, 40}, 20, true,
                 rt::TextAnchor::MiddleLeft);
    T& toggle = UiKit::switchToggle<T>(scene, panel, std::string(name) + "Toggle", {118, y}, {84, 46});
    toggle.mButtonHandler = &handler;
    return toggle;
}

// Between a switch's label and the switch: the volume, 0 to 1, that the dialog hub applies.
void volumeSlider(rt::Scene& scene, rt::GameObject& panel, const char* name, const char* holder, float y) {
    // The resulting names, "SoundSlider" and "MusicSlider", are what GameMenu searches for when it
    // binds the sliders to the hub; a renamed slider would stay unbound.
    rt::Slider& slider = UiKit::slider(scene, panel, std::string(name) + "Slider", {-4, y}, {148, 38}, 0, 1);
    slider.setRange(0, 1, false);
    slider.gameObject().addComponent<UIVolumeSlider>().audioSourceHolderName = holder;
}

rt::Text& caption(rt::Scene& scene, rt::GameObject& panel, const char* name, const char* text, float y) {
    rt::Text& t = UiKit::label(scene, panel, name, text, {0, y}, {320, 24}, 17, true, rt::TextAnchor::MiddleLeft);
    const Color muted = UiPainter::palette().mutedInk;
    t.color = {muted.r, muted.g, muted.b, muted.a};
    return t;
}

}  // namespace

BoardMenuPanel& BoardMenuPanel::build(rt::Scene& scene, rt::GameObject& canvas, const ImageSetCatalogue& sets,
                                      rt::GameObject* movesView) {
    auto& cover = scene.createObject("OptionsDialog", &canvas.transform());
    cover.addComponent<rt::RectTransform>().stretch();
    cover.addComponent<rt::Image>().color = {0, 0, 0, 0.55f};
    // The component sits on the cover, the parent of the panel, so Show switches the backdrop and
    // all the controls together.
    auto& menu = cover.addComponent<BoardMenuPanel>();
    menu.movesView = movesView;

    rt::GameObject& panel = UiKit::panel(scene, cover, "BoardMenuPanel", {0, 0}, {380, 726}).gameObject();
    panel.addComponent<ShrinkToFit>();
    UiKit::label(scene, panel, "BoardMenuTitle", "Options", {0, 290}, {340, 44}, 26, true);
    // The switch rows step down by 56: 230, 174, 118. A volume slider takes the same y as its
    // switch, so the two must be moved together.
    switchRow<SoundToggleButton>(scene, panel, "Sound", "Sound", 230, menu);
    volumeSlider(scene, panel, "Sound", "sound", 230);
    switchRow<MusicToggleButton>(scene, panel, "Music", "Music", 174, menu);
    volumeSlider(scene, panel, "Music", "music", 174);
    switchRow<cgBorderToggleButton>(scene, panel, "Border", "Border", 118, menu);
    caption(scene, panel, "BoardCaption", "Board", 68);
    SetTiles::boardRow(scene, panel, sets, {0, 20}, 64, 82);
    caption(scene, panel, "PiecesCaption", "Pieces", -48);
    SetTiles::piecesRow(scene, panel, sets, {0, -96}, 64, 82);
    UiKit::button<RubberButton>(scene, panel, "MovesButton", "Moves", {-88, -200}, {168, 54}, Tone::Quiet)
        .mButtonHandler = &menu;
    UiKit::button<RubberButton>(scene, panel, "CloseButton", "Close", {88, -200}, {168, 54}, Tone::Primary)
        .mButtonHandler = &menu;
    UiKit::button<RubberButton>(scene, panel, "NewGameButton", "New game", {-88, -266}, {168, 54}, Tone::Quiet)
        .mButtonHandler = &menu;
    UiKit::button<RubberButton>(scene, panel, "MainMenuButton", "Main menu", {88, -266}, {168, 54}, Tone::Quiet)
        .mButtonHandler = &menu;
    UiKit::button<RubberButton>(scene, panel, "TakeBackButton", "Take back", {0, -332}, {168, 54}, Tone::Quiet)
        .mButtonHandler = &menu;
    // The dialog starts closed; activating this object, through Show or directly, opens it.
    cover.setActive(false);
    return menu;
}

void BoardMenuPanel::Show(bool shouldShow) { gameObject().setActive(shouldShow); }

// Compares the name of the clicked object with those given in build. A missing target makes its
// condition false, so the click falls through the chain and has no effect.
void BoardMenuPanel::HandleButtonClick(GenericButton& button) {
    const std::string& name = button.gameObject().name();
    if (name == "CloseButton") {
        Show(false);
    } else if (name == "MovesButton") {
        // The dialog closes first, so the moves view does not open with the options still over the
        // board.
        Show(false);
        if (movesView) movesView->setActive(true);
    } else if (name == "TakeBackButton" && board) {
        Show(false);
        board->TakeBack();
    } else if (name == "NewGameButton" && uiEvents) {
        // New game and Main menu are handed to the hub without hiding the dialog here.
        uiEvents->ResetTheGame();
    } else if (name == "MainMenuButton" && uiEvents) {
        uiEvents->GotoMainMenu();
    }
}

}  // namespace game
