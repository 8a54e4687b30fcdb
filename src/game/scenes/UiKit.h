#pragma once
// Builds the interface controls in the game's look: buttons with a pressed look and a
// focus ring, on/off switches, a slider with a knob, set tiles, panels and labels.
// The art is drawn at twice the interface size it is shown at and kept for the run.
#include <string>

#include "game/art/UiPainter.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Vec2.h"
#include "runtime/gfx/Sprite.h"
#include "runtime/gfx/Text.h"

namespace rt {
class Image;
class Scene;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace rt

namespace game {

class GenericButton;
class ToggleButton;

class UiKit {
public:
    using Tone = UiPainter::Tone;

    // Buttons are at least this tall, a thumb's width on a phone.
    static constexpr float kMinButtonHeight = 48;

    static const rt::Sprite& sprite(const std::string& key, rt::Vec2 size);

    static rt::GameObject& element(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 anchor,
                                   rt::Vec2 position, rt::Vec2 size);
    static rt::Text& label(rt::Scene& scene, rt::GameObject& parent, const std::string& name, const std::string& text,
                           rt::Vec2 position, rt::Vec2 size, float fontSize, bool bold = false,
                           rt::TextAnchor alignment = rt::TextAnchor::MiddleCenter);
    static rt::Image& panel(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                            rt::Vec2 size);
    static rt::Image& backdrop(rt::Scene& scene, rt::GameObject& parent);

    // A button of type T with its label in the child "Text" and the children
    // "DownState" and "Highlighter".
    template <class T>
    static T& button(rt::Scene& scene, rt::GameObject& parent, const std::string& name, const std::string& text,
                     rt::Vec2 position, rt::Vec2 size, Tone tone);
    // A toggle of type T drawn as a switch: the state objects are the two tracks, and a
    // knob slides between the ends.
    template <class T>
    static T& switchToggle(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                           rt::Vec2 size);
    // A slider from `min` to `max`, whole steps, with a drawn groove, fill and knob.
    static rt::Slider& slider(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                              rt::Vec2 size, float min, float max);
    // A square tile in a toggle group; the preview is drawn by the caller inside it.
    static rt::Toggle& tile(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                            float size, rt::ToggleGroup& group);

private:
    static rt::GameObject& decoration(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                      const std::string& art, rt::Vec2 size);
    static void dressButton(rt::Scene& scene, GenericButton& button, const std::string& text, rt::Vec2 size, Tone tone);
    static void dressSwitch(rt::Scene& scene, ToggleButton& toggle, rt::Vec2 size);
    static rt::GameObject& makeElement(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                       rt::Vec2 position, rt::Vec2 size);
};

template <class T>
T& UiKit::button(rt::Scene& scene, rt::GameObject& parent, const std::string& name, const std::string& text,
                 rt::Vec2 position, rt::Vec2 size, Tone tone) {
    rt::GameObject& o = makeElement(scene, parent, name, position, size);
    T& made = o.template addComponent<T>();
    dressButton(scene, made, text, size, tone);
    return made;
}

template <class T>
T& UiKit::switchToggle(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                       rt::Vec2 size) {
    rt::GameObject& o = makeElement(scene, parent, name, position, size);
    T& made = o.template addComponent<T>();
    dressSwitch(scene, made, size);
    return made;
}

}  // namespace game
