/*
 * Assembles the game's controls from game objects, rect transforms and drawn art. All art comes
 * through sprite(), which draws a picture once per key and pixel size and keeps it. The element
 * helpers place children by anchor, while decoration() stretches a picture that ignores touches
 * over its parent. The button and switch templates in the header add the control's component first
 * and then call the dress functions here, which need that component's game object. Slider and tile
 * make the runtime control's own colours transparent and lay drawn parts over it.
 */
#include "game/scenes/UiKit.h"

#include <cmath>
#include <map>
#include <memory>

#include "game/scenes/ArtLibrary.h"
#include "game/ui/GenericButton.h"
#include "game/ui/SliderKnob.h"
#include "game/ui/SwitchKnob.h"
#include "game/ui/ToggleButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Toggle.h"
#include "runtime/gfx/ToggleGroup.h"

namespace game {

namespace {

// Art pixels per interface unit: sharp on screens up to twice the reference size.
constexpr float kDensity = 2;
constexpr rt::Vec2 kCentre{0.5f, 0.5f};

rt::Color tint(Color c) { return {c.r, c.g, c.b, c.a}; }

// Turns an art key into a picture of w by h pixels. An unknown key falls through to the backdrop,
// just as "backdrop" itself does, so a new key needs its own line here. The knob uses the width
// alone, so its callers pass square sizes.
Pixmap draw(const std::string& key, int w, int h) {
    using P = UiPainter;
    if (key == "primary") return P::button(w, h, P::Tone::Primary, false);
    if (key == "primaryDown") return P::button(w, h, P::Tone::Primary, true);
    if (key == "quiet") return P::button(w, h, P::Tone::Quiet, false);
    if (key == "quietDown") return P::button(w, h, P::Tone::Quiet, true);
    if (key == "focus") return P::focusRing(w, h);
    if (key == "switchOn") return P::switchTrack(w, h, true);
    if (key == "switchOff") return P::switchTrack(w, h, false);
    if (key == "knob") return P::knob(w);
    if (key == "groove") return P::sliderTrack(w, h, false);
    if (key == "fill") return P::sliderTrack(w, h, true);
    if (key == "tile") return P::tileFrame(w, h, false);
    if (key == "tileSelected") return P::tileFrame(w, h, true);
    if (key == "panel") return P::panel(w, h);
    return P::backdrop(w, h);
}

const char* toneArt(UiKit::Tone tone, bool down) {
    if (tone == UiKit::Tone::Primary) return down ? "primaryDown" : "primary";
    return down ? "quietDown" : "quiet";
}

}  // namespace

// The size is in interface units and is doubled and rounded to pixels: {225, 400} for "backdrop"
// becomes 450 by 800 under the id "backdrop:450x800". Sizes that round to the same pixels share
// one sprite. Entries are never removed and each sprite sits behind its own pointer, so a returned
// reference stays good as the map grows.
const rt::Sprite& UiKit::sprite(const std::string& key, rt::Vec2 size) {
    static std::map<std::string, std::unique_ptr<rt::Sprite>> made;
    const int w = static_cast<int>(std::lround(size.x * kDensity));
    const int h = static_cast<int>(std::lround(size.y * kDensity));
    const std::string id = key + ":" + std::to_string(w) + "x" + std::to_string(h);
    auto& slot = made[id];
    if (!slot) slot = std::make_unique<rt::Sprite>(ArtLibrary::spriteOf(draw(key, w, h), kDensity));
    return *slot;
}

// Adds the RectTransform itself, so callers can fetch it from the new object but must not add
// another.
rt::GameObject& UiKit::element(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 anchor,
                               rt::Vec2 position, rt::Vec2 size) {
    auto& o = scene.createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().place(anchor, position, size);
    return o;
}

rt::GameObject& UiKit::makeElement(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                   rt::Vec2 position, rt::Vec2 size) {
    return element(scene, parent, name, kCentre, position, size);
}

rt::Text& UiKit::label(rt::Scene& scene, rt::GameObject& parent, const std::string& name, const std::string& text,
                       rt::Vec2 position, rt::Vec2 size, float fontSize, bool bold, rt::TextAnchor alignment) {
    auto& t = makeElement(scene, parent, name, position, size).addComponent<rt::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = tint(UiPainter::palette().ink);
    t.style = bold ? rt::FontStyle::Bold : rt::FontStyle::Regular;
    t.alignment = alignment;
    t.wrap = false;
    return t;
}

rt::Image& UiKit::panel(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                        rt::Vec2 size) {
    auto& image = makeElement(scene, parent, name, position, size).addComponent<rt::Image>();
    image.sprite = sprite("panel", size);
    return image;
}

// The art has one fixed size and the rect stretches over the parent, so a single cached sprite
// serves every canvas size.
rt::Image& UiKit::backdrop(rt::Scene& scene, rt::GameObject& parent) {
    auto& o = scene.createObject("Backdrop", &parent.transform());
    o.addComponent<rt::RectTransform>().stretch();
    auto& image = o.addComponent<rt::Image>();
    image.sprite = sprite("backdrop", {225, 400});
    image.raycastTarget = false;
    return image;
}

// Drawn parts never catch touches: the control under them does.
rt::GameObject& UiKit::decoration(rt::Scene& scene, rt::GameObject& parent, const std::string& name,
                                  const std::string& art, rt::Vec2 size) {
    // The rect always stretches over the parent; `size` only chooses the resolution the art is
    // drawn at. To make a decoration larger than its parent, change its sizeDelta afterwards, as
    // the switch's focus ring does.
    auto& o = scene.createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().stretch();
    auto& image = o.addComponent<rt::Image>();
    image.sprite = sprite(art, size);
    image.raycastTarget = false;
    return o;
}

// Expects a button whose object has a RectTransform but no Image yet. The label is stored in
// mLabel, while the Text component made here receives only its look.
void UiKit::dressButton(rt::Scene& scene, GenericButton& button, const std::string& text, rt::Vec2 size, Tone tone) {
    rt::GameObject& o = button.gameObject();
    o.addComponent<rt::Image>().sprite = sprite(toneArt(tone, false), size);
    decoration(scene, o, "DownState", toneArt(tone, true), size);
    auto& caption = scene.createObject("Text", &o.transform());
    auto& place = caption.addComponent<rt::RectTransform>();
    place.stretch();
    // On a stretched rect this is a difference from the parent's width: a button 200 wide leaves
    // 184 for the caption, 8 units free on each side.
    place.sizeDelta = {-16, 0};
    place.anchoredPosition = {0, 2};
    auto& t = caption.addComponent<rt::Text>();
    // The font follows the height up to a cap: a 48 unit button gets 20.16, while one of 60 would
    // get 25.2 and is held at 22.
    t.fontSize = std::min(22.0f, size.y * 0.42f);
    t.style = rt::FontStyle::Bold;
    t.color = tint(UiPainter::palette().ink);
    t.wrap = false;
    decoration(scene, o, "Highlighter", "focus", size);
    button.mLabel = text;
}

void UiKit::dressSwitch(rt::Scene& scene, ToggleButton& toggle, rt::Vec2 size) {
    rt::GameObject& o = toggle.gameObject();
    auto& hit = o.addComponent<rt::Image>();
    // Fully transparent, yet it stays the touch area of the switch, because the tracks, the knob
    // and the ring all ignore touches.
    hit.color = {1, 1, 1, 0};
    toggle.onState = &decoration(scene, o, "OnTrack", "switchOn", size);
    toggle.offState = &decoration(scene, o, "OffTrack", "switchOff", size);
    const float knobSize = size.y - 6;
    auto& knob = element(scene, o, "Knob", kCentre, {0, 0}, {knobSize, knobSize});
    auto& image = knob.addComponent<rt::Image>();
    image.sprite = sprite("knob", {knobSize, knobSize});
    image.raycastTarget = false;
    auto& slide = knob.addComponent<SwitchKnob>();
    slide.toggle = &toggle;
    // Distance from the centre to either end, keeping the same 3 unit gap as above and below the
    // knob. For a switch of 80 by 40 the knob is 34 and the travel 20, so its edge stops at 37 of
    // the 40 units.
    slide.travel = (size.x - knobSize) / 2 - 3;
    auto& ring = decoration(scene, o, "FocusRing", "focus", {size.x + 8, size.y + 8});
    // The decoration only fills the switch, so the rect is enlarged by the same 8 units as the
    // art, which puts the ring 4 units outside each edge.
    ring.getComponent<rt::RectTransform>()->sizeDelta = {8, 8};
    ring.setActive(false);
    toggle.highlighter = &ring;
}

rt::Slider& UiKit::slider(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                          rt::Vec2 size, float min, float max) {
    rt::GameObject& o = makeElement(scene, parent, name, position, size);
    auto& s = o.addComponent<rt::Slider>();
    s.setRange(min, max, true);
    // The slider still handles the input, but its own drawing is hidden behind the groove, fill
    // and knob made below.
    s.color = s.fillColor = s.handleColor = {1, 1, 1, 0};
    const float groove = 12;
    const float knobSize = size.y;
    // The groove reaches half its thickness past the knob's centre at both ends. With a size of
    // 300 by 40 it is 272 long: 130 of travel plus 6 on each side of the middle.
    auto& track = element(scene, o, "Groove", kCentre, {0, 0}, {size.x - knobSize + groove, groove});
    auto& trackImage = track.addComponent<rt::Image>();
    trackImage.sprite = sprite("groove", {size.x - knobSize + groove, groove});
    trackImage.raycastTarget = false;
    auto& fill = element(scene, track, "Fill", {0, 0.5f}, {0, 0}, {groove, groove});
    auto& fillPlace = *fill.getComponent<rt::RectTransform>();
    // With the pivot on the left edge, a change of width moves only the right end of the fill.
    fillPlace.pivot = {0, 0.5f};
    auto& fillImage = fill.addComponent<rt::Image>();
    // Drawn for the full groove length, although the rect starts only as wide as the groove is
    // thick.
    fillImage.sprite = sprite("fill", {size.x - knobSize + groove, groove});
    fillImage.raycastTarget = false;
    auto& knob = element(scene, o, "Knob", kCentre, {0, 0}, {knobSize, knobSize});
    auto& knobImage = knob.addComponent<rt::Image>();
    knobImage.sprite = sprite("knob", {knobSize, knobSize});
    knobImage.raycastTarget = false;
    auto& follow = knob.addComponent<SliderKnob>();
    follow.slider = &s;
    follow.fill = &fillPlace;
    // Half the width left beside the knob, so at either end it stays inside the control: 130 each
    // way for 300 by 40.
    follow.travel = (size.x - knobSize) / 2;
    return s;
}

rt::Toggle& UiKit::tile(rt::Scene& scene, rt::GameObject& parent, const std::string& name, rt::Vec2 position,
                        float size, rt::ToggleGroup& group) {
    rt::GameObject& o = makeElement(scene, parent, name, position, {size, size});
    auto& toggle = o.addComponent<rt::Toggle>();
    toggle.color = toggle.checkColor = {1, 1, 1, 0};
    toggle.setGroup(&group);
    decoration(scene, o, "Frame", "tile", {size, size});
    // The frame stays visible on every tile; this second picture is the toggle's graphic and
    // starts hidden, as for an unselected tile.
    toggle.graphic = &decoration(scene, o, "Selected", "tileSelected", {size, size});
    toggle.graphic->setActive(false);
    return toggle;
}

}  // namespace game
