/*
 * Gives button tests a common scene, a builder for buttons with their usual children, and a way to
 * play pointer gestures. Buttons made by makeButton report to one recording handler, whose lists
 * the tests compare afterwards. Pointer input goes through the backend and takes effect as frames
 * run, so press() runs a frame after each event.
 */
#pragma once
// Buttons on a pixel canvas in front of an orthographic camera (80 pixels a world unit
// on the 450 x 800 screen), and a handler that writes down what it is told.
#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "game/ui/GenericButton.h"
#include "game/ui/IButtonHandler.h"
#include "game/ui/ToggleButton.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game::test {

class RecordingHandler : public IButtonHandler {
public:
    void HandleButtonPreClick(GenericButton& button) override { preClicks.push_back(button.gameObject().name()); }
    void HandleButtonClick(GenericButton& button) override {
        clicks.push_back(button.gameObject().name());
        // Toggles are sampled at the moment of the click, which shows whether their state and look
        // had already changed when the handler was told. Plain buttons add nothing, so these lists
        // can be shorter than clicks.
        if (auto* toggle = dynamic_cast<ToggleButton*>(&button)) {
            seenOn.push_back(toggle->IsOn());
            seenOnStateShown.push_back(toggle->onState && toggle->onState->activeSelf());
        }
    }
    std::vector<std::string> preClicks, clicks;
    std::vector<bool> seenOn, seenOnStateShown;
};

class ButtonFixture : public HeadlessTest {
protected:
    // 800 pixels show 2 x 5 = 10 world units, so one unit takes 80 pixels.
    static constexpr float kPixelsPerUnit = 80;

    ButtonFixture() {
        auto& eye = scene().createObject("MainCamera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<rt::Camera>().orthographicSize = 5;
        canvas = &scene().createObject("Interface");
        canvas->addComponent<rt::Canvas>();
        handler = &scene().createObject("Handler").addComponent<RecordingHandler>();
    }

    // A button centred at `centre` (pixels), with the children a scene gives it.
    template <class T>
    T& makeButton(const std::string& name, rt::Vec2 centre, rt::Vec2 size = {200, 60}, rt::GameObject* parent = nullptr) {
        // Open until the function returns, so the handler is assigned before the batch ends.
        rt::Engine::ConstructionBatch batch;
        auto& o = scene().createObject(name, &(parent ? parent : canvas)->transform());
        // Centres use the same pixel coordinates as the pointer: a button placed at {225, 400} is
        // pressed at {225, 400}.
        o.addComponent<rt::RectTransform>().place({0, 0}, centre, size);
        o.addComponent<rt::Image>();
        // Every button gets the whole set, including the "On" and "Off" parts that concern
        // toggles.
        for (const char* part : {"Highlighter", "DownState", "DisabledState", "On", "Off"}) {
            auto& c = scene().createObject(part, &o.transform());
            c.addComponent<rt::RectTransform>().stretch();
        }
        auto& text = scene().createObject("Text", &o.transform());
        text.addComponent<rt::RectTransform>().stretch();
        text.addComponent<rt::Text>();
        // Added last, when the children it works with are in place.
        T& button = o.template addComponent<T>();
        button.mButtonHandler = handler;
        return button;
    }

    // The name must be one of the children made above, because the result is dereferenced
    // unchecked.
    rt::GameObject& childOf(GenericButton& button, const char* name) {
        return *button.gameObject().findChild(name);
    }

    // Presses at `from`, moves through `path`, holds, releases at the last point.
    void press(rt::Vec2 from, const std::vector<rt::Vec2>& path, double holdSeconds) {
        backend.pressPointer(from);
        frames(1);
        // A frame per point lets the button see each move on its own instead of only the last
        // position.
        for (rt::Vec2 p : path) {
            backend.movePointer(p);
            frames(1);
        }
        runSeconds(holdSeconds);
        // With an empty path the release happens where the press was; calling back() on an empty
        // vector would be undefined.
        backend.releasePointer(path.empty() ? from : path.back());
        frames(1);
    }

    rt::GameObject* canvas = nullptr;
    RecordingHandler* handler = nullptr;
};

}  // namespace game::test
