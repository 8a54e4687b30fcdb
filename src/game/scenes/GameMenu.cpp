#include "game/scenes/GameMenu.h"

#include "game/menus/ChessUIEVents.h"
#include "game/scenes/HubDialogs.h"
#include "game/ui/CanvasFit.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"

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
    if (auto* button = menuButton.getComponent<rt::Button>()) {
        button->onClick.clear();
        button->onClick.add([h] { h->ShowOptionsDialog(); });
    }
    return hub;
}

}  // namespace game
