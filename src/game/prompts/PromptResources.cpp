/*
 * Holds the templates for the rating dialog and the no-connection notice. Each accessor returns
 * one shared prefab that pairs a resource name with a build function, and that function fills the
 * root it is given with a canvas, a shade, a panel, texts and buttons. The buttons call back into
 * the controller on the same root, which owns what happens next.
 */
#include "game/prompts/PromptResources.h"

#include "game/prompts/NoInternetErrorCanvasController.h"
#include "game/prompts/RateDialog.h"
#include "game/prompts/RateDialogController.h"
#include "game/ui/CanvasFit.h"
#include "game/ui/DialogAnimations.h"
#include "game/ui/DialogLook.h"
#include "game/ui/RoundedPanel.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

using Look = DialogLook;

rt::Canvas& promptCanvas(rt::GameObject& root) {
    auto& canvas = root.addComponent<rt::Canvas>();
    canvas.sortingOrder = PromptResources::kPromptSortingOrder;
    return canvas;
}

// CanvasFit is added here because the layout is left to it; the notice below has no such
// component, since its controller sets the canvas scaling itself.
void buildRateDialog(rt::GameObject& root) {
    rt::Scene& scene = root.scene();
    promptCanvas(root);
    root.addComponent<CanvasFit>();
    auto& controller = root.addComponent<RateDialogController>();

    rt::Image& shade = Look::shade(scene, root, "RateBlackArea", Look::kShade);
    // The controller gets the backdrop's animator and, further down, the dialog component, so both
    // must be assigned here for it to drive them.
    controller.blackAreaAnimator = &DialogAnimations::backdrop(shade.gameObject(), shade, Look::kShade.a);

    auto& panel = Look::element(scene, root, "RateDialog", Look::kCentre, {0, 0}, {380, 400});
    Look::panel(panel, Look::kPanel);
    DialogAnimations::dialog(panel);
    controller.rateDialog = &panel.addComponent<RateDialog>();
    Look::textElement(scene, panel, "TitleText", "Enjoying Chess?", {0, 150}, {340, 44}, 28, Look::kInk, true);
    Look::textElement(scene, panel, "Text", "A rating in the store helps\nother players find the game.\nIt takes a moment.",
                      {0, 82}, {330, 80}, 19, Look::kMutedInk);
    // The handlers keep a plain pointer. The controller sits on the root above these buttons, so
    // it must stay there for as long as they can be clicked.
    RateDialogController* c = &controller;
    // The three buttons stand 74 units apart, at 4, -70 and -144, so a kButtonHeight above 74
    // would make them overlap.
    Look::button(scene, panel, "RateYesButton", "Rate now", {0, 4}, {300, Look::kButtonHeight}, Look::kPrimary)
        .onClick.add([c] { c->OnRateYesButton(); });
    Look::button(scene, panel, "RateLaterButton", "Later", {0, -70}, {300, Look::kButtonHeight}, Look::kSecondary)
        .onClick.add([c] { c->OnRateLaterButton(); });
    Look::button(scene, panel, "RateNeverButton", "Never ask again", {0, -144}, {300, Look::kButtonHeight},
                 Look::kSecondary)
        .onClick.add([c] { c->OnRateDontAskAgainButton(); });
    // Built hidden; RateDialog::Show activates the panel before it starts the animation.
    panel.setActive(false);
}

void buildNoInternetNotice(rt::GameObject& root) {
    rt::Scene& scene = root.scene();
    // The canvas goes on before the controller, whose awake looks for it on the same object and
    // would otherwise leave canvasScaler null, which turns adjustLayout into a no-op. Unlike the
    // rating dialog, this panel stays active, so the notice shows as soon as it is made.
    promptCanvas(root);
    auto& notice = root.addComponent<NoInternetErrorCanvasController>();
    Look::shade(scene, root, "NoInternetShade", Look::kShade);
    auto& panel = Look::element(scene, root, "NoInternetPanel", Look::kCentre, {0, 0}, {460, 420});
    Look::panel(panel, Look::kPanel);
    auto& badge = Look::element(scene, panel, "Badge", Look::kCentre, {0, 128}, {84, 84});
    Look::panel(badge, Look::kDanger, 42, 0);
    Look::label(Look::stretched(scene, badge, "Mark"), "!", 56, Look::kInk, true);
    Look::textElement(scene, panel, "TitleText", "No connection", {0, 44}, {420, 48}, 32, Look::kInk, true);
    Look::textElement(scene, panel, "Text", "The page could not be loaded.\nCheck the connection and try again.",
                      {0, -28}, {430, 80}, 21, Look::kMutedInk);
    NoInternetErrorCanvasController* n = &notice;
    Look::button(scene, panel, "CloseButton", "Close", {0, -138}, {300, 72}, Look::kPrimary)
        .onClick.add([n] { n->SelfDestruct(); });
}

}  // namespace

const rt::Prefab& PromptResources::rateDialog() {
    // Built on the first call and kept for the rest of the process, so callers may hold the
    // reference.
    static const rt::Prefab prefab{RateDialogController::kResourceName, buildRateDialog};
    return prefab;
}

const rt::Prefab& PromptResources::noInternetNotice() {
    static const rt::Prefab prefab{NoInternetErrorCanvasController::kResourceName, buildNoInternetNotice};
    return prefab;
}

}  // namespace game
