/*
 * Builds the options as one full-size screen on an existing canvas, with the same two cards the
 * options scene uses. Heading, cards and buttons all register with the caller's layout. Clicks go
 * straight to the ScreenUIManager through callbacks, and the caller receives the screen and both
 * buttons so that it can show or hide them.
 */
#include "game/scenes/OptionsScreen.h"

#include "game/menus/ScreenUIManager.h"
#include "game/scenes/OptionsCards.h"
#include "game/scenes/OrientationLayout.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"

namespace game {

namespace {

using Look = DialogLook;
using Placement = OrientationLayout::Placement;

// Each button made here gets the same place, so Continue and Back lie exactly on top of each other
// and just one should be active at a time.
rt::Button& bottomButton(rt::Scene& scene, rt::GameObject& screen, OrientationLayout& layout, const char* name,
                         const char* caption, rt::Color color) {
    const Placement upright{Look::kCentre, {0, -348}, {300, 64}};
    const Placement wide{Look::kCentre, {0, -196}, {300, 64}};
    rt::Button& b = Look::button(scene, screen, name, caption, upright.position, upright.size, color);
    layout.add(*b.gameObject().getComponent<rt::RectTransform>(), upright, wide);
    return b;
}

}  // namespace

OptionsScreen::Objects OptionsScreen::build(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                            const ImageSetCatalogue& sets, ScreenUIManager& manager) {
    Objects made;
    auto& screen = Look::stretched(scene, canvas, "OptionsScreen");
    screen.addComponent<rt::Image>().color = Look::kBackground;
    made.screen = &screen;
    auto& heading = Look::element(scene, screen, "Heading", Look::kCentre, {0, 352}, {400, 48});
    Look::label(heading, "Game options", 32, Look::kInk, true);
    layout.add(*heading.getComponent<rt::RectTransform>(), {Look::kCentre, {0, 352}, {400, 48}},
               {Look::kCentre, {250, 203}, {400, 48}});
    // The returned pointers are not needed: the cards have already been linked to each other and
    // added to the layout.
    OptionsCards::build(scene, screen, layout, sets);

    // The callbacks keep a copy of this pointer, so the manager must outlive the buttons.
    ScreenUIManager* m = &manager;
    rt::Button& next = bottomButton(scene, screen, layout, "ContinueButton", "Continue", Look::kPrimary);
    next.onClick.add([m] { m->OnContinueButtonClickedOnOptionsScreen(); });
    made.continueButton = &next.gameObject();
    rt::Button& back = bottomButton(scene, screen, layout, "OptionsBackButton", "Back", Look::kSecondary);
    back.onClick.add([m] { m->OnOptionsBackButtonClicked(); });
    made.backButton = &back.gameObject();
    return made;
}

}  // namespace game
