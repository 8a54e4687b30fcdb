// Draws the interface: buttons, switches, slider parts, set tiles, panels and the
// keyboard focus ring, in one palette taken from the board sets (felt green, cream,
// walnut and slate). Sizes are in pixels; every look is drawn at the size it is shown.
#pragma once

#include "game/art/Color.h"
#include "game/art/Pixmap.h"

namespace game {

class UiPainter {
public:
    struct Palette {
        Color ink = Color::hex(0xF4EEDC);         // labels on dark
        Color mutedInk = Color::hex(0xB9BDB4);
        Color accent = Color::hex(0x86A765);      // the basic board's green, lifted
        Color accentDeep = Color::hex(0x5E7E44);
        Color quiet = Color::hex(0x4A535B);       // secondary buttons, off switches
        Color quietDeep = Color::hex(0x353D44);
        Color panel = Color::hex(0x23292E);
        Color panelEdge = Color::hex(0x59646C);
        Color backdropTop = Color::hex(0x2F3A40);
        Color backdropBottom = Color::hex(0x141A1E);
        Color focus = Color::hex(0xF2C75C);       // keyboard highlight
        Color knob = Color::hex(0xF7F1E1);
    };
    static const Palette& palette();

    enum class Tone { Primary, Quiet };

    // A rounded button; pressed, it is darker and sits lower.
    static Pixmap button(int width, int height, Tone tone, bool pressed);
    // A ring just inside the element's edge, for the button under keyboard focus.
    static Pixmap focusRing(int width, int height);
    // The track of an on/off switch, without its knob.
    static Pixmap switchTrack(int width, int height, bool on);
    // A round knob with a soft shadow, for switches and sliders.
    static Pixmap knob(int size);
    // A slider's groove, or its filled part.
    static Pixmap sliderTrack(int width, int height, bool filled);
    // The frame of a set tile; selected, a thick accent ring.
    static Pixmap tileFrame(int width, int height, bool selected);
    // A card the controls sit on.
    static Pixmap panel(int width, int height);
    // The full-screen background behind the panels.
    static Pixmap backdrop(int width, int height);
};

}  // namespace game
