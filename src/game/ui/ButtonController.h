#pragma once
// Keyboard and joystick navigation: arrow keys or a stick move the highlight between
// buttons along their neighbour lists, and Return, keypad Enter or joystick button 0
// press the highlighted one. Off while in touch mode and under a foreign dialog.
#include <vector>

#include "game/ui/GenericButton.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class GameObject;
class Text;
}

namespace game {

class ButtonController : public rt::Component {
public:
    // A stick held one way moves the highlight at most this often.
    static constexpr double kRepeatSeconds = 0.2;
    static constexpr float kAxisThreshold = 0.75f;

    // Appends the buttons among the container's direct children; the first becomes the
    // active button, unhighlighted, if there is none yet.
    void AddButtons(rt::GameObject& container);
    // Ignored in touch mode.
    void SetActiveButton(GenericButton* button);
    void UnhighlightAll();
    // The first listed button that exists, is active in the scene and enabled.
    GenericButton* FindActive(const std::vector<rt::Ref<GenericButton>>& list, bool shouldSetAsActive);

    std::vector<rt::Ref<GenericButton>> listOfButtons;
    rt::Ref<GenericButton> activeButton;
    float previousXAxisValue = 0;
    float previousYAxisValue = 0;
    bool isControllerAvailable = false;
    bool isTouchDetected = false;
    double lastJoystickMoveTime = 0;  // seconds since the scene was loaded
    // Optional read-outs of the axes.
    rt::Ref<rt::Text> xAxisText;
    rt::Ref<rt::Text> yAxisText;

    void awake() override;
    void start() override;
    void update() override;

private:
    bool foreignDialogShowing() const;
    void moveBack(bool vertical);
    void moveOn(bool vertical);
    void playNavigationSound() const;
};

}  // namespace game
