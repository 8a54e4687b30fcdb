/*
 * Assembles interface objects from small steps: element and stretched create a child with its
 * layout, while panel and label add a look to an object that already exists. textElement, button
 * and shade combine these and return the component a caller is likely to adjust. Nothing is looked
 * up or reused, so each call to a creating method makes a new object under the given parent.
 */
#include "game/ui/DialogLook.h"

#include "game/ui/RoundedPanel.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

rt::GameObject& DialogLook::element(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                    rt::Vec2 anchor, rt::Vec2 position, rt::Vec2 size) {
    auto& o = scene.createObject(name, &parent.transform());
    // The position is an offset from the anchor, so the same values land elsewhere under another
    // anchor.
    o.addComponent<rt::RectTransform>().place(anchor, position, size);
    return o;
}

rt::GameObject& DialogLook::stretched(rt::Scene& scene, rt::GameObject& parent, const std::string& name) {
    auto& o = scene.createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().stretch();
    return o;
}

RoundedPanel& DialogLook::panel(rt::GameObject& o, rt::Color color, float radius, float shadow) {
    auto& p = o.addComponent<RoundedPanel>();
    p.color = color;
    p.cornerRadius = radius;
    p.shadowOffset = shadow;
    return p;
}

rt::Text& DialogLook::label(rt::GameObject& o, const std::string& text, float size, rt::Color color, bool bold) {
    auto& t = o.addComponent<rt::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.style = bold ? rt::FontStyle::Bold : rt::FontStyle::Regular;
    return t;
}

rt::Text& DialogLook::textElement(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                  const std::string& text, rt::Vec2 position, rt::Vec2 size, float fontSize,
                                  rt::Color color, bool bold) {
    // Anchored at the centre, so position counts from the middle of the parent.
    return label(element(scene, parent, name, kCentre, position, size), text, fontSize, color, bold);
}

rt::Button& DialogLook::button(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                               const std::string& caption, rt::Vec2 position, rt::Vec2 size, rt::Color color,
                               rt::Vec2 anchor) {
    auto& o = element(scene, parent, name, anchor, position, size);
    // Corners and caption scale with the height: at kButtonHeight, 60, the radius is 24 and the
    // font size 22.8. The shadow of 4 is flatter than a panel's default of 6.
    panel(o, color, size.y / 2.5f, 4);
    auto& b = o.addComponent<rt::Button>();
    // The caption gets its own child filling the button, while the panel and the button component
    // share the parent object.
    auto& text = stretched(scene, o, "Text");
    label(text, caption, size.y * 0.38f, kInk, true);
    return b;
}

rt::Image& DialogLook::shade(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Color color) {
    auto& o = stretched(scene, parent, name);
    auto& image = o.addComponent<rt::Image>();
    image.color = color;
    return image;
}

}  // namespace game
