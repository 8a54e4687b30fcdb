#pragma once
// The application's generic dialog, built from the button family: it grows into view (or slides
// in), keeps the process-wide record of the dialog on screen, and dispatches its buttons'
// clicks by name. Clicks are refused while it animates. Subclasses: MessageDialogController,
// YesNoDialogController.
#include <string>

#include "game/ui/IButtonHandler.h"
#include "runtime/core/Tracked.h"
#include "runtime/core/Vec3.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace game {

class GenericButton;

// What a closing click tells: the message `functionName` with `functionParameter`, sent to the
// object tagged `targetTag`.
struct DialogClosedTouchFunction {
    std::string functionName = "DialogClosed";
    std::string targetTag;
    float functionParameter = 0;
};

class GenericDialogController : public IButtonHandler {
public:
    static constexpr double kGrowSeconds = 0.5;
    static constexpr double kHideDelaySeconds = 0.5;
    static constexpr double kSlideInSeconds = 0.25;
    static constexpr double kSlideOutSeconds = 1.5;

    rt::Text* textField = nullptr;
    GenericButton* mContinueButton = nullptr;
    bool hasButtonController = false;
    rt::Vec3 originalScaling{1, 1, 1};
    rt::Vec3 transformOriginalPosition;
    DialogClosedTouchFunction dialogClosedFunction;
    bool useSlidingAnimation = false;
    bool isReady = false;
    bool isVisible = false;

    static inline bool isDialogVisible = false;
    // The dialog shown last, or none.
    static inline rt::Ref<GenericDialogController> currentlyVisibleDialog;

    void awake() override;
    void start() override;
    void update() override;

    virtual void onShowingAnimationCompleted() {}
    virtual void Show(bool shouldShow, bool shouldAdjustPosition);
    // Enables or disables the drawing of `target` (default: the dialog) and its descendants.
    void ShowWithoutAnimation(bool shouldShow, rt::GameObject* target = nullptr);
    void HideWithoutAnimation();
    void SlideToShow();
    void SlideToHide();
    void SetText(const std::string& text);
    bool IsVisible() const { return isVisible; }
    void SetDialogVisibleFlags(bool shouldShow);
    static void DismissCurrentlyVisibleDialog();
    // Growing, shrinking or sliding: clicks wait until it is over.
    bool IsAnimating() const;

    void HandleButtonPreClick(GenericButton& button) override;
    void HandleButtonClick(GenericButton& button) override;

protected:
    // The message and yes/no dialogs' dispatch: "OkButton" slides the dialog away.
    void HandleMessageButtonClick(GenericButton& button);
    void sendClosedFunction();
};

}  // namespace game
