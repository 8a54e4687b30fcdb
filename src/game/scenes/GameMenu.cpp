/*
 * Creates the dialog hub with its dialogs on a separate canvas, then binds the volume sliders and
 * the menu button to it. The options dialog must be complete before this runs, because its sliders
 * are found by searching the scene.
 */
#include "game/scenes/GameMenu.h"

#include "game/menus/ChessUIEVents.h"
#include "game/scenes/HubDialogs.h"
#include "game/ui/CanvasFit.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Slider.h"

namespace game {

ChessUIEVents& GameMenu::build(rt::Scene& scene, rt::GameObject& movesView, rt::GameObject& optionsDialog,
                               rt::GameObject& menuButton) {
    auto& hub = scene.createObject("UIEvents").addComponent<ChessUIEVents>();
    hub.movesView = &movesView;
    hub.optionsDialog = &optionsDialog;

    auto& canvasObject = scene.createObject("GameDialogs");
    canvasObject.addComponent<rt::Canvas>().sortingOrder = kSortingOrder;
    canvasObject.addComponent<CanvasFit>();
    HubDialogs::build(scene, canvasObject, hub);

    ChessUIEVents* h = &hub;
    for (rt::Slider* slider : scene.findObjectsOfType<rt::Slider>()) {
        // The search covers the whole scene; sliders outside the options dialog are passed over
        // even if they share a name.
        if (!slider->transform().isChildOf(optionsDialog.transform())) continue;
        if (slider->gameObject().name() == "MusicSlider") {
            hub.musicSlider = slider;
            // The hub gets the slider, not the new value. Both are captured as plain pointers, so
            // the hub must exist as long as the slider can report changes.
            slider->onValueChanged.add([h, slider](float) { h->ChangeMusicLevel(slider); });
        } else if (slider->gameObject().name() == "SoundSlider") {
            hub.effectsSlider = slider;
            slider->onValueChanged.add([h, slider](float) { h->ChangeEffectsLevel(slider); });
        }
    }
    if (auto* button = menuButton.getComponent<rt::Button>()) {
        // Drops listeners added earlier, so that a click does nothing but open the options dialog.
        button->onClick.clear();
        button->onClick.add([h] { h->ShowOptionsDialog(); });
    }
    return hub;
}

}  // namespace game
