/*
 * Builds a backdrop and three dialogs on a canvas and hands back pointers to them, with the
 * dialogs inactive. Both confirmations go through the same steps: make a panel, add a
 * ConfirmDialog, bind two buttons, switch the object off. A press then travels from the button
 * through a check on its dialog to the hub; no result is kept here. The message dialog has one
 * button and calls the hub's hide method directly.
 */
#include "game/scenes/HubDialogs.h"

#include <functional>
#include <string>

#include "game/menus/UIEvents.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/DialogAnimations.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"

namespace game {

namespace {

using Look = DialogLook;
using ButtonEvent = void (UIEvents::*)(rt::GameObject*);

// The message box hangs from the top edge, so it follows the height. With 250 its centre is at 250
// / 2 - 80 = 45 and its 100 units span -5 to 95, above the button row centred on -62.
rt::GameObject& dialogPanel(rt::Scene& scene, rt::GameObject& canvas, const char* name, const std::string& title,
                            float height) {
    auto& dialog = Look::element(scene, canvas, name, Look::kCentre, {0, 0}, {380, height});
    Look::panel(dialog, Look::kPanel);
    // The message line comes first among the children: Show(message) fills it.
    Look::textElement(scene, dialog, "Message", title, {0, height / 2 - 80}, {330, 100}, 24, Look::kInk, true);
    DialogAnimations::dialog(dialog);
    return dialog;
}

// The check runs at each click, not at binding. The handler holds references to the dialog and the
// hub, so both must outlive the button. The pressed object goes along because Yes and No share one
// event, and it is all that differs between their calls.
void bind(rt::Button& button, ConfirmDialog& dialog, UIEvents& hub, ButtonEvent event) {
    rt::GameObject* pressed = &button.gameObject();
    button.onClick.add([&dialog, &hub, event, pressed] {
        if (!dialog.IsAnimating()) (hub.*event)(pressed);
    });
}

ConfirmDialog& yesNoDialog(rt::Scene& scene, rt::GameObject& canvas, const char* name, const std::string& question,
                           const char* yes, const char* no, UIEvents& hub, ButtonEvent event) {
    rt::GameObject& o = dialogPanel(scene, canvas, name, question, 250);
    auto& dialog = o.addComponent<ConfirmDialog>();
    bind(Look::button(scene, o, "YesButton", yes, {-90, -62}, {160, Look::kButtonHeight}, Look::kDanger), dialog, hub,
         event);
    bind(Look::button(scene, o, "NoButton", no, {90, -62}, {160, Look::kButtonHeight}, Look::kPrimary), dialog, hub,
         event);
    o.setActive(false);
    return dialog;
}

}  // namespace

HubDialogs::Objects HubDialogs::build(rt::Scene& scene, rt::GameObject& canvas, UIEvents& hub) {
    Objects made;
    rt::Image& shade = Look::shade(scene, canvas, "BlackArea", Look::kShade);
    DialogAnimations::backdrop(shade.gameObject(), shade, Look::kShade.a);
    made.blackArea = &shade.gameObject();

    made.exitConfirmDialog = &yesNoDialog(scene, canvas, "ExitConfirmDialog", "Leave the game?", "Quit", "Stay", hub,
                                          &UIEvents::ExitConfirmDialogEvent);
    made.resetGameConfirmDialog =
        &yesNoDialog(scene, canvas, "ResetGameConfirmDialog", "Delete every setting and result?", "Delete", "Keep", hub,
                     &UIEvents::ResetGameConfirmDialogEvent);

    rt::GameObject& message = dialogPanel(scene, canvas, "MessageDialog", "", 250);
    auto& messageDialog = message.addComponent<ConfirmDialog>();
    UIEvents* h = &hub;
    ConfirmDialog* m = &messageDialog;
    // The pointers are captured by value, as the locals h and m are gone when a click arrives.
    Look::button(scene, message, "OkButton", "OK", {0, -62}, {200, Look::kButtonHeight}, Look::kPrimary)
        .onClick.add([h, m] {
            if (!m->IsAnimating()) h->HideMessageDialog();
        });
    message.setActive(false);
    made.messageDialog = &messageDialog;
    return made;
}

}  // namespace game
