/*
 * Builds a screen with an icon, a caption and a bar on a plain background, then gives the bar and
 * the icon to a LoadingScreenController. Nothing here moves the bar or loads a scene: this code
 * sets up the objects and the controller works with them. registerIn stores build under the
 * scene's name, so the scene manager can run it on a load.
 */
#include "game/scenes/LoadingScene.h"

#include "game/scenes/ShellObjects.h"
#include "game/shell/LoadingScreenController.h"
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
rt::GameObject& element(rt::Scene& scene, const char* name, rt::GameObject& parent, rt::Vec2 anchor, rt::Vec2 position,
                        rt::Vec2 size) {
    rt::GameObject& o = scene.createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().place(anchor, position, size);
    return o;
}
}  // namespace

void LoadingScene::registerIn(rt::SceneManager& scenes) { scenes.registerScene(kName, build); }

void LoadingScene::build(rt::Scene& scene) {
    ShellObjects::addTo(scene);
    rt::GameObject& root = scene.createObject("Canvas");
    auto& canvas = root.addComponent<rt::Canvas>();
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    // Halfway between matching the width and matching the height, so neither side of the 450 by
    // 800 reference alone sets the scale.
    canvas.matchWidthOrHeight = 0.5f;
    rt::GameObject& background = scene.createObject("Background", &root.transform());
    background.addComponent<rt::RectTransform>().stretch();
    background.addComponent<rt::Image>().color = {0.16f, 0.12f, 0.09f, 1};

    rt::GameObject& icon = element(scene, "Icon", root, {0.5f, 0.5f}, {0, 90}, {140, 140});
    auto& glyph = icon.addComponent<rt::Text>();
    // U+265E is the black chess knight. It is drawn as text, so its size and colour come from the
    // label and the font must contain the glyph.
    glyph.text = "\u265E";
    glyph.fontSize = 120;
    glyph.color = {0.96f, 0.9f, 0.76f, 1};
    rt::GameObject& title = element(scene, "LoadingText", root, {0.5f, 0.5f}, {0, -20}, {360, 50});
    auto& label = title.addComponent<rt::Text>();
    label.text = "Loading...";
    label.fontSize = 30;
    label.color = {0.96f, 0.9f, 0.76f, 1};
    rt::GameObject& bar = element(scene, "ProgressBar", root, {0.5f, 0.5f}, {0, -80}, {340, 26});
    auto& slider = bar.addComponent<rt::Slider>();
    // The bar only displays progress; the player must not be able to drag it.
    slider.interactable = false;
    slider.color = {0.3f, 0.24f, 0.18f, 1};
    slider.fillColor = {0.85f, 0.65f, 0.3f, 1};
    // Zero alpha hides the handle, which leaves a plain filling bar.
    slider.handleColor = {0, 0, 0, 0};

    auto& controller = scene.createObject("ScreenController").addComponent<LoadingScreenController>();
    controller.progressBar = &slider;
    controller.icon = &icon;
    controller.firstSceneName = "TitleScene";
    controller.shouldHandlePause = true;
}

}  // namespace game
