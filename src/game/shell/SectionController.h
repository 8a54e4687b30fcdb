#pragma once
// Base of any screen section: remembers where it was made, slides to the centre and back in
// one second, runs its initial action on the first frame and receives button events.
#include <string>

#include "game/ui/IButtonHandler.h"
#include "runtime/core/Vec3.h"

namespace game {

class ButtonController;

class SectionController : public IButtonHandler {
public:
    virtual void Hide();
    virtual void Deactivate();
    virtual void Show();
    // Hands the keyboard highlight to activeButton through the object's button controller.
    virtual void ActivateButtonController();
    virtual void AdjustPositions();
    virtual void onDoneHiding();
    virtual void onDoneShowing() {}
    virtual bool IsVisible() const { return isVisible; }
    virtual void ShowTitleBoard() {}

    bool HandleButtonDown(GenericButton& button) override;
    void HandleButtonPreClick(GenericButton& button) override;
    void HandleButtonClick(GenericButton& button) override;

    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    rt::Vec3 initialPosition;
    std::string initialAction;  // an operation of this object run on the first frame
    double startDisplayTime = 0;
    bool isVisible = true;
    bool isFirstAction = true;
    ButtonController* buttonController = nullptr;
    GenericButton* activeButton = nullptr;

    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace game
