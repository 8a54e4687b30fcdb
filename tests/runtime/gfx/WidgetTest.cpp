/*
 * Operates buttons, sliders and toggles both through simulated pointer input and through their
 * setters, and checks the resulting state and the events sent to listeners. Elements hang under
 * one canvas and are placed in pixels, so pointer positions can be compared directly with their
 * rectangles. As input is handled during a step, a test steps the backend after each press, move
 * or release before looking at the outcome.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Toggle.h"
#include "runtime/gfx/ToggleGroup.h"

namespace {

// A pixel canvas (one unit is one pixel) with elements placed by their centre.
class WidgetTest : public HeadlessFixture {
protected:
    // The canvas member is initialised before this body runs, although it is declared further
    // down.
    WidgetTest() { canvas.addComponent<rt::Canvas>(); }
    rt::GameObject& element(const char* name, rt::Vec2 centre, rt::Vec2 size) {
        auto& o = scene().createObject(name, &canvas.transform());
        // Anchoring to the parent's lower left corner makes the offset equal to the centre in the
        // parent's own coordinates.
        o.addComponent<rt::RectTransform>().place({0, 0}, centre, size);
        return o;
    }
    rt::GameObject& canvas = scene().createObject("Canvas");
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenReleasedOverIt) {
    auto& o = element("Button", {100, 100}, {80, 40});
    auto& image = o.addComponent<rt::Image>();
    image.color = {1, 1, 1, 1};
    auto& button = o.addComponent<rt::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    backend.pressPointer({100, 100});
    backend.step();
    EXPECT_LT(image.color.r, 1.0f) << "pressed look";
    // Still inside the button, which covers x from 60 to 140 and y from 80 to 120, so a small slip
    // of the pointer keeps the click.
    backend.releasePointer({110, 105});
    backend.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);
    backend.pressPointer({100, 100});
    backend.step();
    backend.movePointer({300, 300});
    backend.step();
    backend.releasePointer({300, 300});
    backend.step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AWholeNumberSliderRoundsAndReportsOnlyChanges) {
    auto& o = element("Difficulty", {200, 100}, {200, 20});
    auto& slider = o.addComponent<rt::Slider>();
    slider.setRange(1, 5, true);
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    // 2.6 rounds to 3 and is reported; 3.2 also rounds to 3, so nothing changes and nothing is
    // sent; 9 is clamped to the maximum of 5.
    slider.setValue(2.6f);
    slider.setValue(3.2f);
    slider.setValue(9);
    slider.setValueWithoutNotify(2);
    EXPECT_EQ(seen, (std::vector<float>{3, 5}));
    EXPECT_FLOAT_EQ(slider.value(), 2);
    // The position within the range is (2 - 1) / (5 - 1) = 0.25.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
}

TEST_F(WidgetTest, PressingAndDraggingSetTheSliderFromThePointer) {
    auto& o = element("Volume", {200, 100}, {200, 20});
    auto& slider = o.addComponent<rt::Slider>();
    // The slider spans x from 100 to 300, so 150 is a quarter of the way along.
    backend.pressPointer({150, 100});
    backend.step();
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
    // Past the right end the drag still reaches the slider, and the value stops at 1.
    backend.movePointer({400, 100});
    backend.step();
    EXPECT_FLOAT_EQ(slider.value(), 1);
    backend.releasePointer({400, 100});
    backend.step();
}

TEST_F(WidgetTest, AToggleGroupKeepsExactlyOneOn) {
    auto& g = canvas.addComponent<rt::ToggleGroup>();
    std::vector<rt::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& t = element("Set", {50.0f + 60 * i, 300}, {40, 40}).addComponent<rt::Toggle>();
        t.setGroup(&g);
        toggles.push_back(&t);
    }
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs; the event list outlives the loop and is shared by reference.
        toggles[i]->onValueChanged.add([&, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    toggles[0]->setIsOn(true);
    toggles[2]->setIsOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "2+"})) << "the others go off first";
    toggles[2]->setIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";
    // With this set, the group accepts having no toggle on, and the same call that was just
    // refused goes through.
    g.allowSwitchOff = true;
    toggles[2]->setIsOn(false);
    EXPECT_FALSE(g.anyTogglesOn());
}

TEST_F(WidgetTest, AClickFlipsAToggleAndItsGraphicFollows) {
    auto& o = element("Border", {100, 100}, {40, 40});
    auto& toggle = o.addComponent<rt::Toggle>();
    auto& check = scene().createObject("Check", &o.transform());
    toggle.graphic = &check;
    // Setting the state after assigning the graphic brings the two in line, so the check mark
    // starts hidden.
    toggle.setIsOn(false);
    EXPECT_FALSE(check.activeSelf());
    backend.tap({100, 100});
    backend.step(2);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.activeSelf());
}

}  // namespace
