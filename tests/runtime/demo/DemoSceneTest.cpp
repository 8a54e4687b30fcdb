#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "DemoScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/ParticleSystem.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/TextMesh.h"

namespace {

class DemoSceneTest : public HeadlessFixture {
protected:
    DemoSceneTest() {
        engine.scenes().registerScene("Demo", demo::buildDemoScene);
        engine.scenes().load("Demo");
        engine.finishFrame();
    }
    rt::GameObject& object(const char* name) { return *scene().find(name); }
    std::string buttonText() { return object("Button").findChild("Label")->getComponent<rt::Text>()->text; }
};

TEST_F(DemoSceneTest, ThePiecesWorkTogether) {
    backend.step();
    EXPECT_EQ(buttonText(), "Pressed 0 times");

    // The button sits 140 interface units above the bottom centre; units are pixels here.
    backend.tap({225, 140});
    backend.step(2);
    EXPECT_EQ(buttonText(), "Pressed 1 time");

    auto& slider = *object("Slider").getComponent<rt::Slider>();
    backend.tap({225 + 140, 50});
    backend.step(2);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    EXPECT_EQ(object("LevelLabel").getComponent<rt::Text>()->text, "Level 5");

    // The ball follows a press on the board; the press sparks.
    rt::Vec2 press{225 + 80, 400 + 80};
    backend.pressPointer(press);
    backend.step();
    rt::Vec3 ball = object("Ball").transform().position();
    EXPECT_NEAR(ball.x, 1, 1e-3);
    EXPECT_NEAR(ball.y, 1, 1e-3);
    EXPECT_GT(object("Sparks").getComponent<rt::ParticleSystem>()->particleCount(), 0);

    // The timed call ticks the clock every second; the tween has carried the block away.
    backend.runFor(1.0);
    EXPECT_EQ(object("Clock").getComponent<rt::TextMesh>()->text, "Clock: 1 s");
    EXPECT_GT(object("Block").transform().position().x, -1.6f);

    // A second press for the picture, with its sparks in flight.
    backend.releasePointer(press);
    backend.step();
    backend.pressPointer({225 - 60, 400 - 50});
    backend.step(8);
    EXPECT_TRUE(backend.saveScreenshot(DEMO_SCREENSHOT));
}

}  // namespace
