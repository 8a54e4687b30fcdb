/*
 * Builds the starting scene: a splash with a progress bar on one canvas, a cover with the same
 * look on a second, and the controller that receives the bar. registerIn gives build to the scene
 * manager under the scene's name. The shell objects are added first and the controller last, once
 * the slider it is given exists.
 */
#include "game/scenes/FirstScene.h"

#include "game/prompts/PolicyLink.h"
#include "game/scenes/ShellObjects.h"
#include "game/shell/FirstScreenController.h"
#include "game/shell/ZuSplashScreen.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {
// The look of the splash: the title and a knight on the dark wood, a thin bar below.
rt::GameObject& splash(rt::Scene& scene, rt::GameObject& parent, const char* name) {
    // Serves both the opening splash and the transition cover, so a change to the look shows in
    // both.
    rt::GameObject& cover = DialogLook::stretched(scene, parent, name);
    cover.addComponent<rt::Image>().color = DialogLook::kBackground;
    // The knight is the Unicode chess character U+265E drawn as text, so the font has to contain
    // that glyph.
    DialogLook::textElement(scene, cover, "Knight", "\u265E", {0, 120}, {220, 220}, 170, DialogLook::kInk);
    DialogLook::textElement(scene, cover, "Title", "Chess", {0, -40}, {400, 80}, 56, DialogLook::kInk, true);
    DialogLook::textElement(scene, cover, "Subtitle", "play the computer or a friend", {0, -95}, {400, 40}, 22,
                            DialogLook::kMutedInk);
    return cover;
}
}  // namespace

void FirstScene::registerIn(rt::SceneManager& scenes) { scenes.registerScene(kName, build); }

void FirstScene::build(rt::Scene& scene) {
    ShellObjects::addTo(scene);
    rt::GameObject& root = scene.createObject("Canvas");
    auto& canvas = root.addComponent<rt::Canvas>();
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    // Halfway between following the width (0) and the height (1).
    canvas.matchWidthOrHeight = 0.5f;
    splash(scene, root, "Splash");
    rt::GameObject& bar = DialogLook::element(scene, root, "ProgressBar", {0.5f, 0.5f}, {0, -220}, {300, 14});
    auto& slider = bar.addComponent<rt::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    slider.interactable = false;
    slider.color = DialogLook::kSecondary;
    slider.fillColor = DialogLook::kPrimary;
    // Zero alpha hides the handle and leaves a plain bar.
    slider.handleColor = {0, 0, 0, 0};

    // The persistent cover for advertising transitions, hidden until asked for.
    rt::GameObject& coverRoot = scene.createObject("ZuSplashScreen");
    auto& coverCanvas = coverRoot.addComponent<rt::Canvas>();
    // Far above the board scene's dialog canvas, whose order is 10, so the cover lies over it.
    coverCanvas.sortingOrder = 26000;
    coverCanvas.referenceWidth = 450;
    coverCanvas.referenceHeight = 800;
    coverCanvas.matchWidthOrHeight = 0.5f;
    // The component stays on the root and is pointed at the child, so the screen can be hidden
    // without deactivating the component's own object.
    coverRoot.addComponent<ZuSplashScreen>().screen = &splash(scene, coverRoot, "Screen");

    // The consent question's "Learn more" opens the advertising policy through the link.
    scene.createObject("PolicyLink").addComponent<PolicyLink>();
    auto& controller = scene.createObject("ScreenController").addComponent<FirstScreenController>();
    // Assigned after addComponent has returned, so the controller cannot count on the bar while it
    // is being added.
    controller.progressBar = &slider;
}

}  // namespace game
