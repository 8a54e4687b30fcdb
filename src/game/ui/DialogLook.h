#pragma once
// How the application's screens and dialogs look: the palette, taken from the board sets, and
// builders for rounded panels, labels and thumb-sized buttons in interface units of a canvas
// laid out for a 450 x 800 portrait design.
#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/Vec2.h"

namespace rt {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace rt

namespace game {

class RoundedPanel;

class DialogLook {
public:
    // Palette.
    static constexpr rt::Color kInk{0.97f, 0.95f, 0.89f, 1};        // cream of the light squares
    static constexpr rt::Color kDarkInk{0.16f, 0.13f, 0.10f, 1};
    static constexpr rt::Color kMutedInk{0.80f, 0.76f, 0.68f, 1};
    static constexpr rt::Color kBackground{0.11f, 0.10f, 0.09f, 1};  // the dark pieces
    static constexpr rt::Color kPanel{0.24f, 0.19f, 0.14f, 0.98f};   // wood of the frame
    static constexpr rt::Color kPanelEdge{0.42f, 0.31f, 0.20f, 1};
    static constexpr rt::Color kPrimary{0.48f, 0.61f, 0.36f, 1};     // green of the dark squares
    static constexpr rt::Color kSecondary{0.36f, 0.29f, 0.22f, 1};
    static constexpr rt::Color kDanger{0.66f, 0.30f, 0.24f, 1};
    static constexpr rt::Color kShade{0, 0, 0, 0.6f};

    static constexpr float kButtonHeight = 60;  // at least 44 points on every screen the canvas fits
    static constexpr rt::Vec2 kCentre{0.5f, 0.5f};

    // An element of a fixed size, centred on an anchor point of its parent.
    static rt::GameObject& element(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 anchor,
                                   rt::Vec2 position, rt::Vec2 size);
    // An element filling its parent.
    static rt::GameObject& stretched(rt::Scene& scene, rt::GameObject& parent, const std::string& name);
    static RoundedPanel& panel(rt::GameObject& o, rt::Color color, float radius = 22, float shadow = 6);
    static rt::Text& label(rt::GameObject& o, const std::string& text, float size, rt::Color color, bool bold = false);
    static rt::Text& textElement(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                 const std::string& text, rt::Vec2 position, rt::Vec2 size, float fontSize,
                                 rt::Color color, bool bold = false);
    // A rounded button with a centred caption in a child named "Text".
    static rt::Button& button(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                              const std::string& caption, rt::Vec2 position, rt::Vec2 size, rt::Color color,
                              rt::Vec2 anchor = kCentre);
    // A full-screen dark shade that catches touches.
    static rt::Image& shade(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Color color);
};

}  // namespace game
