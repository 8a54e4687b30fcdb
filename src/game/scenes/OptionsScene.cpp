#include "game/scenes/OptionsScene.h"

#include <string>

#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "game/menus/BoardModeUIHandler.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/PlayerToggleButton.h"
#include "game/menus/StatPopupController.h"
#include "game/menus/UIPreferenceSlider.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/scenes/OptionsSceneController.h"
#include "game/scenes/OrientationLayout.h"
#include "game/scenes/SetTiles.h"
#include "game/scenes/TurningCanvasFit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonController.h"
#include "game/ui/RubberButton.h"
#include "game/ui/Util.h"
#include "runtime/audio/AudioSource.h"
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
constexpr int kBlackKing = 0, kWhiteKing = 11;
constexpr rt::Vec2 kCentre{0.5f, 0.5f};

rt::Color tint(Color c) { return {c.r, c.g, c.b, c.a}; }

void addManagers(rt::Scene& scene) {
    const ArtLibrary::InterfaceClips& clips = ArtLibrary::shared().interfaceClips();
    auto& sounds = scene.createObject("SoundFxManager").addComponent<SoundFxManager>();
    sounds.buttonClickSound = clips.buttonClickSound;
    sounds.popupOpenSound = clips.popupOpenSound;
    sounds.menuSlidingSound = clips.menuSlidingSound;
    scene.createObject("ChessLevelManager").addComponent<ChessLevelManager>();
    const ArtLibrary::Music& tracks = ArtLibrary::shared().music();
    auto& music = scene.createObject("MusicManager").addComponent<MusicManager>();
    music.defaultMusicAudioClip = {tracks.titleTheme, tracks.gameTheme};
    music.audioSource->setClip(tracks.titleTheme);
    music.audioSource->setLoop(true);
    scene.createObject("Util").addComponent<Util>();
}

rt::Text& caption(rt::Scene& scene, rt::GameObject& panel, const char* name, const char* text, float y) {
    rt::Text& t = UiKit::label(scene, panel, name, text, {0, y}, {370, 24}, 17, true, rt::TextAnchor::MiddleLeft);
    t.color = tint(UiPainter::palette().mutedInk);
    return t;
}

PlayerToggleButton& playerRow(rt::Scene& scene, rt::GameObject& panel, const char* side, int kingSprite, float y,
                              BoardModeUIHandler& handler) {
    const std::string name = side;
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
    humanImage.raycastTarget = false;
    human.transform().setSiblingIndex(0);
    toggle.onState = &human;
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
    const float travel = (344 - 46) / 2.0f;
    for (int level = 1; level <= kLevels; ++level) {
        const float x = -travel + 2 * travel * static_cast<float>(level - 1) / (kLevels - 1);
        rt::Text& tick = UiKit::label(scene, slider.gameObject(), "Tick" + std::to_string(level),
                                      std::to_string(level), {x, -34}, {30, 20}, 14);
        tick.color = tint(UiPainter::palette().mutedInk);
    }
    handler.difficultySlider = &slider.gameObject();
    auto& instead = UiKit::element(scene, panel, "DifficultyLabel", {0.5f, 0.5f}, {0, y - 6}, {344, 56});
    UiKit::label(scene, instead, "Text", "", {0, 0}, {344, 40}, 22, true);
    handler.difficultyNonSlider = &instead;
}

void resultsPopup(rt::Scene& scene, rt::GameObject& canvas, OptionsSceneController& controller) {
    auto& popup = scene.createObject("ResultsPopup", &canvas.transform());
    popup.addComponent<rt::RectTransform>().stretch();
    popup.addComponent<rt::Image>().color = {0, 0, 0, 0.6f};
    rt::GameObject& panel = UiKit::panel(scene, popup, "ResultsPanel", {0, 0}, {410, 420}).gameObject();
    UiKit::label(scene, panel, "ResultsTitle", "Results", {0, 172}, {360, 40}, 26, true);
    auto& stats = popup.addComponent<StatPopupController>();
    const char* headings[] = {"Level", "Played", "Won", "Lost", "Tied", "Win %"};
    const float columns[] = {-160, -100, -45, 5, 55, 130};
    const float widths[] = {56, 60, 50, 50, 50, 100};
    for (int c = 0; c < 6; ++c) {
        rt::Text& head = UiKit::label(scene, panel, std::string("Heading") + headings[c], headings[c],
                                      {columns[c], 120}, {widths[c], 24}, 15, true);
        head.color = tint(UiPainter::palette().mutedInk);
    }
    StatPopupController::Labels* lists[] = {&stats.playsText, &stats.winsText, &stats.losesText, &stats.tiesText,
                                            &stats.winPercentText};
    for (int level = 1; level <= kLevels; ++level) {
        const float y = 120 - 38.0f * static_cast<float>(level);
        const std::string row = std::to_string(level);
        UiKit::label(scene, panel, "Level" + row, row, {columns[0], y}, {widths[0], 28}, 17, true);
        for (int c = 1; c < 6; ++c) {
            lists[c - 1]->emplace_back(
                &UiKit::label(scene, panel, std::string(headings[c]) + row, "", {columns[c], y}, {widths[c], 28}, 17));
        }
    }
    UiKit::button<RubberButton>(scene, panel, "CloseButton", "Close", {0, -160}, {180, 52}, Tone::Primary);
    controller.resultsPopup = &popup;
    popup.setActive(false);
}

}  // namespace

void OptionsScene::build(rt::Scene& scene) {
    addManagers(scene);
    const ImageSetCatalogue& sets = ImageSetCatalogue::ensure(scene);
    auto& eye = scene.createObject("MainCamera");
    eye.setTag("MainCamera");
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
    layout.add(*title.gameObject().getComponent<rt::RectTransform>(), {kCentre, {0, 352}, {400, 48}},
               {kCentre, {0, 203}, {400, 48}});
    rt::GameObject& players = UiKit::panel(scene, canvasObject, "PlayersCard", {0, 156}, {414, 296}).gameObject();
    layout.add(*players.getComponent<rt::RectTransform>(), {kCentre, {0, 156}, {414, 296}},
               {kCentre, {-218, 12}, {414, 296}});
    rt::GameObject& choices = UiKit::panel(scene, canvasObject, "SetsCard", {0, -152}, {414, 296}).gameObject();
    layout.add(*choices.getComponent<rt::RectTransform>(), {kCentre, {0, -152}, {414, 296}},
               {kCentre, {218, 12}, {414, 296}});

    auto& handler = players.addComponent<BoardModeUIHandler>();
    controller.boardMode = &handler;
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

    auto& results = UiKit::button<RubberButton>(scene, canvasObject, "ResultsButton", "Results", {-112, -348},
                                                {150, 56}, Tone::Quiet);
    layout.add(*results.gameObject().getComponent<rt::RectTransform>(), {kCentre, {-112, -348}, {150, 56}},
               {kCentre, {-112, -196}, {150, 56}});
    auto& go = UiKit::button<RubberButton>(scene, canvasObject, "ContinueButton", "Continue", {78, -348}, {214, 56},
                                           Tone::Primary);
    layout.add(*go.gameObject().getComponent<rt::RectTransform>(), {kCentre, {78, -348}, {214, 56}},
               {kCentre, {78, -196}, {214, 56}});
    resultsPopup(scene, canvasObject, controller);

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
