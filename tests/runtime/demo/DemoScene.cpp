/*
 * Builds the demo scene from generated textures and a few small components, without loading image
 * files. buildDemoScene creates the camera, the world objects and then the interface, and the
 * scene keeps them all. After that the parts drive themselves: PointerFollower polls the input
 * each update, Shuttle starts its next tween when the last one completes, and Clock reschedules
 * its own timed call. The button and the slider change their labels through callbacks that hold
 * references to text components in the scene.
 */
#include "DemoScene.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/ParticleSystem.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/TextMesh.h"
#include "runtime/gfx/Tween.h"

namespace demo {

namespace {

// Eight squares of 16 pixels make a side of 128.
std::shared_ptr<rt::Texture> checkerTexture() {
    const int side = 8 * 16;
    std::vector<std::uint32_t> px(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        // Integer division gives the square's column and row, and an odd sum picks the darker
        // colour. Pixel (20, 5) lies in column 1, row 0, so its sum is 1.
        for (int x = 0; x < side; ++x) px[static_cast<size_t>(y) * side + x] = ((x / 16 + y / 16) % 2) ? 0x769656ff : 0xeeeed2ff;
    }
    return rt::Texture::fromPixels(side, side, std::move(px));
}

// Pixels outside the circle keep the initial 0, which is fully transparent, so only the disc
// shows.
std::shared_ptr<rt::Texture> discTexture(std::uint32_t rgba) {
    const int side = 64;
    std::vector<std::uint32_t> px(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measures from pixel centres, which keeps the disc symmetric: x 0 gives -31.5 and x
            // 63 gives 31.5. A corner has 1984.5 as its squared distance, above the limit of 1024.
            float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
            if (dx * dx + dy * dy <= (side / 2.0f) * (side / 2.0f)) px[static_cast<size_t>(y) * side + x] = rgba;
        }
    }
    return rt::Texture::fromPixels(side, side, std::move(px));
}

// Puts its object under the pointer while it is held, and sparks where the press lands.
class PointerFollower : public rt::Component {
public:
    // Not owned. May stay null, and then the object follows the pointer without sparks.
    rt::ParticleSystem* sparks = nullptr;

    void update() override {
        rt::Camera* camera = rt::Camera::main();
        if (!camera || !rt::Input::pointerHeld()) return;
        rt::Vec2 p = rt::Input::pointerPosition();
        // With the camera at z -10, a depth of 10 lands on the plane z 0. The next line replaces
        // the z with -1, so the object stays nearer to the camera than the board.
        rt::Vec3 world = camera->screenToWorldPoint({p.x, p.y, 10});
        transform().setPosition({world.x, world.y, -1});
        if (rt::Input::pointerDown() && sparks) {
            // The object has already moved this frame, so its position is the press point; the
            // emitter has to be there before play starts the burst.
            sparks->transform().setPosition(transform().position());
            sparks->play();
        }
    }
};

// Carries its object between two points, turning it, one tween after the other.
class Shuttle : public rt::Component {
public:
    void start() override { leg(); }

private:
    // Flips the direction before using it, so with goingRight_ false at first the first leg goes
    // right, away from the block's start at x -1.6.
    void leg() {
        goingRight_ = !goingRight_;
        // Only the move starts the next leg. The rotation lasts the same 1.5 s, so changing one
        // duration without the other would let the turns drift from the legs.
        rt::Tweens::move(gameObject(), {goingRight_ ? 1.6f : -1.6f, -2.45f, 0}, 1.5)
            .setEase(rt::Ease::InOutSine)
            .setOnComplete([this] { leg(); });
        rt::Tweens::rotate(gameObject(), {0, 0, goingRight_ ? 90.0f : 0.0f}, 1.5).setEase(rt::Ease::OutCubic);
    }
    bool goingRight_ = false;
};

// A label that counts seconds through a timed call that schedules itself again.
class Clock : public rt::Component {
public:
    // A timed call runs once, so Tick has to schedule itself again each time to keep the count
    // going.
    Clock() {
        on("Tick", [this] {
            ++seconds;
            show();
            invoke("Tick", 1);
        });
    }
    // Shows 0 straight away and schedules the first Tick; without this call the chain would never
    // begin.
    void start() override {
        show();
        invoke("Tick", 1);
    }
    int seconds = 0;

private:
    void show() {
        // Looks the label up on every call, so an object without a TextMesh just counts silently.
        if (auto* t = gameObject().getComponent<rt::TextMesh>()) t->text = "Clock: " + std::to_string(seconds) + " s";
    }
};

// The anchor is a fraction of the parent's rectangle with y pointing up, and position is an offset
// from it: {0.5, 1} with {0, -50} lies 50 units below the top centre.
rt::GameObject& uiElement(rt::Scene& scene, rt::Transform& parent, const char* name, rt::Vec2 anchor, rt::Vec2 position,
                          rt::Vec2 size) {
    auto& o = scene.createObject(name, &parent);
    o.addComponent<rt::RectTransform>().place(anchor, position, size);
    return o;
}

// Returns the component so that the caller can change the text later, as the button and the slider
// do.
rt::Text& label(rt::GameObject& o, std::string text, float size) {
    auto& t = o.addComponent<rt::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    return t;
}

}  // namespace

void buildDemoScene(rt::Scene& scene) {
    auto& camera = scene.createObject("Main Camera");
    // PointerFollower finds the camera through Camera::main(), which prefers this tag.
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<rt::Camera>().backgroundColor = {0.13f, 0.16f, 0.22f, 1};

    auto& board = scene.createObject("Board");
    // 128 pixels at 32 per unit make a board 4 units wide, from -2 to 2.
    board.addComponent<rt::SpriteRenderer>().sprite = rt::Sprite::of(checkerTexture(), 32);

    auto& block = scene.createObject("Block");
    // The left end of Shuttle's path, at the same height, so the first leg starts without a jump.
    block.transform().setPosition({-1.6f, -2.45f, 0});
    auto& blockSprite = block.addComponent<rt::SpriteRenderer>();
    // 48 pixels at 80 per unit give a square of 0.6 units. Even turned by 45 degrees it reaches
    // only about 0.424 above its centre, to y -2.026, and so stays below the board's edge at -2.
    blockSprite.sprite = rt::Sprite::of(rt::Texture::fromPixels(48, 48, std::vector<std::uint32_t>(48 * 48, 0xe07a2fff)), 80);
    blockSprite.sortingOrder = 1;
    block.addComponent<Shuttle>();

    auto& sparks = scene.createObject("Sparks");
    auto& fx = sparks.addComponent<rt::ParticleSystem>();
    fx.sprite = rt::Sprite::of(discTexture(0xffffffff));
    fx.burstCount = 24;
    // No steady stream: particles come only in the burst of 24 that play starts.
    fx.rateOverTime = 0;
    fx.startLifetime = 0.6f;
    fx.startColor = {1, 0.85f, 0.3f, 1};
    // The alpha ends at 0, so sparks fade out over their lifetime instead of vanishing.
    fx.endColor = {1, 0.3f, 0.1f, 0};
    // Above the ball at 2 and the block at 1, so the ball does not hide the burst that starts at
    // its centre.
    fx.sortingOrder = 3;

    auto& ball = scene.createObject("Ball");
    ball.transform().setPosition({0, 0, -1});
    auto& ballSprite = ball.addComponent<rt::SpriteRenderer>();
    ballSprite.sprite = rt::Sprite::of(discTexture(0x3b82f6ff), 80);
    ballSprite.sortingOrder = 2;
    ball.addComponent<PointerFollower>().sparks = &fx;

    auto& clock = scene.createObject("Clock");
    clock.transform().setPosition({0, 2.9f, 0});
    auto& clockText = clock.addComponent<rt::TextMesh>();
    clockText.size = 0.4f;
    clockText.color = {0.9f, 0.9f, 0.9f, 1};
    clock.addComponent<Clock>();

    auto& canvasObject = scene.createObject("Canvas");
    auto& canvas = canvasObject.addComponent<rt::Canvas>();
    // The interface positions and sizes below are in units of this 450 by 800 layout; on a screen
    // of that size one unit is one pixel.
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    canvas.matchWidthOrHeight = 0.5f;
    rt::Transform& ui = canvasObject.transform();

    auto& title = uiElement(scene, ui, "Title", {0.5f, 1}, {0, -50}, {400, 60});
    label(title, "Runtime demo", 34).style = rt::FontStyle::Bold;

    auto& button = uiElement(scene, ui, "Button", {0.5f, 0}, {0, 140}, {240, 60});
    button.addComponent<rt::Image>().color = {0.2f, 0.55f, 0.35f, 1};
    auto& buttonLabel = uiElement(scene, button.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {240, 60});
    auto& buttonText = label(buttonLabel, "Pressed 0 times", 24);
    auto& clicks = button.addComponent<rt::Button>();
    // The handler outlives this function, so the counter lives on the heap and is shared with the
    // lambda. buttonText can be captured by reference because the scene holds the component.
    auto count = std::make_shared<int>(0);
    clicks.onClick.add([count, &buttonText] {
        ++*count;
        buttonText.text = "Pressed " + std::to_string(*count) + (*count == 1 ? " time" : " times");
    });

    auto& levelLabel = uiElement(scene, ui, "LevelLabel", {0.5f, 0}, {0, 88}, {300, 30});
    auto& levelText = label(levelLabel, "Level 3", 22);
    auto& slider = uiElement(scene, ui, "Slider", {0.5f, 0}, {0, 50}, {300, 30});
    auto& levels = slider.addComponent<rt::Slider>();
    // Whole steps from 1 to 5, so the cast to int in the handler below loses nothing.
    levels.setRange(1, 5, true);
    // The label was created as "Level 3", so it already matches and needs no notification.
    levels.setValueWithoutNotify(3);
    levels.onValueChanged.add([&levelText](float v) { levelText.text = "Level " + std::to_string(static_cast<int>(v)); });
}

}  // namespace demo
