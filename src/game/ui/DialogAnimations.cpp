/*
 * Builds the animators whose parameters ConfirmDialog sets: triggers "On" and "Off" for the
 * dialog, and "Running" as both trigger and boolean for the backdrop. Every call adds a new
 * animator component, so an object should be passed once. The state functions keep plain pointers
 * to the object and the image, which must live as long as the animator.
 */
#include "game/ui/DialogAnimations.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Animator.h"
#include "runtime/gfx/Ease.h"
#include "runtime/gfx/Image.h"

namespace game {

namespace {
constexpr float kHiddenScale = 0.85f;

void scaleTo(rt::GameObject& o, float s) { o.transform().setLocalScale({s, s, 1}); }
}  // namespace

rt::Animator& DialogAnimations::dialog(rt::GameObject& dialog) {
    auto& animator = dialog.addComponent<rt::Animator>();
    animator.useRealTime = true;
    rt::GameObject* o = &dialog;
    animator.addState("On", {kShowSeconds, [o](float t) {
                                 // OutBack overshoots before settling, so the scale starts at
                                 // 0.85, briefly passes 1 and ends at 1.
                                 scaleTo(*o, kHiddenScale + (1 - kHiddenScale) * rt::ease(rt::Ease::OutBack, t));
                             }, {}});
    animator.addState("Off", {kHideSeconds,
                              [o](float t) { scaleTo(*o, 1 - (1 - kHiddenScale) * rt::ease(rt::Ease::InQuad, t)); },
                              [o] { o->setActive(false); }});
    animator.onTrigger("On", "On");
    animator.onTrigger("Off", "Off");
    return animator;
}

rt::Animator& DialogAnimations::backdrop(rt::GameObject& blackArea, rt::Image& shade, float darkAlpha) {
    auto& animator = blackArea.addComponent<rt::Animator>();
    animator.useRealTime = true;
    rt::Animator* self = &animator;
    rt::Image* image = &shade;
    auto shadeAt = [image, darkAlpha](float k) {
        // With darkAlpha 0.6, halfway through "Running" OutQuad gives 0.75 and so an alpha of
        // 0.45.
        image->color.a = darkAlpha * std::clamp(k, 0.0f, 1.0f);
        image->raycastTarget = k > 0;
    };
    // Entering "Running" holds the boolean up, so that only turning it false clears the shade.
    animator.addState("Running", {kBackdropSeconds, [self, shadeAt](float t) {
                                      if (t == 0) self->setBool("Running", true);
                                      shadeAt(rt::ease(rt::Ease::OutQuad, t));
                                  }, {}});
    animator.addState("Idle", {kBackdropSeconds, [shadeAt](float t) { shadeAt(1 - rt::ease(rt::Ease::OutQuad, t)); }, {}});
    animator.onTrigger("Running", "Running");
    animator.whenBool("Running", false, "Idle");
    animator.setInitialState("Idle");
    return animator;
}

}  // namespace game
