#pragma once
// The animation controllers that dialogs and their backdrop are driven by: a dialog pops in on
// "On" and shrinks away on "Off", then deactivates itself; the backdrop darkens on "Running"
// and clears when "Running" turns false, catching touches only while dark. Both run on the
// real clock, so they play while the game is paused.
namespace rt {
class Animator;
class GameObject;
class Image;
}  // namespace rt

namespace game {

class DialogAnimations {
public:
    static constexpr double kShowSeconds = 0.25;
    static constexpr double kHideSeconds = 0.18;
    static constexpr double kBackdropSeconds = 0.2;

    static rt::Animator& dialog(rt::GameObject& dialog);
    static rt::Animator& backdrop(rt::GameObject& blackArea, rt::Image& shade, float darkAlpha);
};

}  // namespace game
