/*
 * Gives a scene the shell's long-lived objects, testing each static instance pointer first so that
 * an existing one is not made again. The dialog prefab is registered on each call, whatever
 * already exists.
 */
#include "game/scenes/ShellObjects.h"

#include "game/prompts/GDPRDialogController.h"

#include "game/shell/AdMobController.h"
#include "game/shell/AdMobListener.h"
#include "game/shell/AdsController.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/InterstitialAdListener.h"
#include "game/shell/InterstitialWaitCanvas.h"
#include "game/shell/ServerSettings.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace game {

void ShellObjects::addTo(rt::Scene& scene) {
    GDPRDialogController::registerPrefab();
    // This one test stands for the whole group: the four components share an object and the wait
    // canvas is its child.
    if (!AdsController::instance) {
        rt::GameObject& ads = scene.createObject("AdsController");
        ads.addComponent<AdsController>();
        ads.addComponent<AdMobController>();
        ads.addComponent<AdMobListener>();
        ads.addComponent<InterstitialAdListener>();
        InterstitialWaitCanvas::build(scene.createObject("InterstitialWaitCanvas", &ads.transform()));
    }
    if (!GenericGameSettings::instance) scene.createObject("GenericGameSettings").addComponent<GenericGameSettings>();
    if (!ServerSettings::instance) scene.createObject("ServerSettings").addComponent<ServerSettings>();
}

}  // namespace game
