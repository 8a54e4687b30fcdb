#pragma once
// A touch button: shows a pressed look, decides whether a release counts as a click and
// reports to one handler (assigned, else the scene's "ScreenController"). The children
// "Highlighter" (keyboard focus), "DownState" (pressed), "DisabledState" and "Text" are
// optional. The neighbour lists let the keyboard move between buttons.
#include <string>
#include <vector>

#include "game/ui/IButtonHandler.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"
#include "runtime/core/Vec2.h"
#include "runtime/core/Vec3.h"

namespace rt {
class GameObject;
}

namespace game {

class GenericButton : public rt::Component {
public:
    // Where SetVisible(false) parks a button.
    static constexpr rt::Vec3 kHiddenPosition{0, 20000, 20000};
    // A click is a press released within these limits (world units, seconds, pixels).
    static constexpr float kTapDistance = 0.5f;
    static constexpr double kTapSeconds = 0.5;
    static constexpr float kDragLimit = 50;
    static constexpr float kHoldPixels = 20;
    static constexpr double kHoldSeconds = 3;
    static constexpr double kDeliverySeconds = 0.01;
    static constexpr double kHideDownStateSeconds = 0.1;

    GenericButton();

    // --- Looks ---
    virtual void Highlight();
    virtual void Unhighlight();
    void ShowDownState();
    void HideDownState();
    void SetText(const std::string& text);
    // A disabled button still takes touches; keyboard navigation skips it.
    void Enable(bool enable);
    bool IsEnabled() const { return isEnabled; }
    virtual void SetVisible(bool visible);
    virtual void SetActive(bool active);

    // --- Clicks ---
    virtual bool IsValidClick();
    virtual void InvokeClickHandler();
    virtual void HandleKeyDownFromNonTouch();
    virtual bool HandleTabbingLeft();
    virtual bool HandleTabbingRight();
    virtual bool HandleTabbingUp();
    virtual bool HandleTabbingDown();

    // --- Scene data ---
    rt::Ref<IButtonHandler> mButtonHandler;
    std::string mLabel;
    std::vector<rt::Ref<GenericButton>> tabbingLeft, tabbingRight, tabbingUp, tabbingDown;
    // With a RectTransform the anchored position, else the local position.
    rt::Vec3 visiblePosition;
    bool isEnabled = true;

    // --- Press record ---
    rt::Vec3 mClickWorldPosition;
    rt::Vec2 mClickScreenPosition;
    double mMouseDownTime = 0;
    float mDragMaxDistance = 0;
    bool mIsClicked = false;
    bool isMouseDown = false;

    rt::Ref<rt::GameObject> highlighter;
    rt::Ref<rt::GameObject> downStateLayer;

    void awake() override;
    void start() override;
    void onPointerDown(const rt::PointerEvent& e) override;
    void onPointerDrag(const rt::PointerEvent& e) override;
    void onPointerUp(const rt::PointerEvent& e) override;
    void onPointerExit(const rt::PointerEvent& e) override;

protected:
    // A direct child by name, or none.
    rt::GameObject* childNamed(const char* name) const;
    // The point under the pointer on the button's plane; the origin when the plane is
    // out of the camera's sight.
    rt::Vec3 hitPoint() const;
    void playClickSound() const;

private:
    struct Plane {
        rt::Vec3 point;
        rt::Vec3 normal{0, 0, 1};
    };
    Plane mHitPlane;
};

}  // namespace game
