#include "game/scenes/OptionsScreen.h"

#include "game/menus/ScreenUIManager.h"
#include "game/menus/UIEvents.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"

namespace game {

namespace {
using Look = DialogLook;
}  // namespace

OptionsScreen::Objects OptionsScreen::build(rt::Scene& scene, rt::GameObject& canvas, ScreenUIManager& manager,
                                            UIEvents& hub) {
    Objects made;
    auto& screen = Look::stretched(scene, canvas, "OptionsScreen");
    screen.addComponent<rt::Image>().color = Look::kBackground;
    made.screen = &screen;
    Look::textElement(scene, screen, "Heading", "Options", {0, 320}, {400, 56}, 36, Look::kInk, true);

    UIEvents* h = &hub;
    Look::button(scene, screen, "ResetGameButton", "Reset all settings", {0, -250}, {300, 56}, Look::kSecondary)
        .onClick.add([h] { h->ShowResetGameConfirmDialog(); });
    ScreenUIManager* m = &manager;
    rt::Button& next = Look::button(scene, screen, "ContinueButton", "Continue", {0, -330}, {300, 68}, Look::kPrimary);
    next.onClick.add([m] { m->OnContinueButtonClickedOnOptionsScreen(); });
    made.continueButton = &next.gameObject();
    rt::Button& back = Look::button(scene, screen, "OptionsBackButton", "Back", {0, -330}, {300, 68}, Look::kSecondary);
    back.onClick.add([m] { m->OnOptionsBackButtonClicked(); });
    made.backButton = &back.gameObject();
    return made;
}

}  // namespace game
