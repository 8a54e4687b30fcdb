/*
 * Builds the wait overlay in code and switches it on and off. The build step creates the canvas, a
 * dimming panel and a card with two labels, then adds the component and hands it their pointers.
 * On awake the component claims the static instance, hides its panel and outlives scene changes.
 */
#include "game/shell/InterstitialWaitCanvas.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

using rt::Log;

namespace {
bool registered = rt::ProcessReset::add([] { InterstitialWaitCanvas::instance.reset(); });

// Creates a centred 300 by 50 label, which leaves 10 units on each side of the 320-wide card; the
// caller sets the text.
rt::Text& label(rt::GameObject& parent, const char* name, rt::Vec2 position, float size) {
    rt::GameObject& o = parent.scene().createObject(name, &parent.transform());
    o.addComponent<rt::RectTransform>().place({0.5f, 0.5f}, position, {300, 50});
    auto& t = o.addComponent<rt::Text>();
    t.fontSize = size;
    t.color = {0.15f, 0.12f, 0.1f, 1};
    return t;
}
}  // namespace

void InterstitialWaitCanvas::awake() {
    Log::info("InterstitialWaitCanvas created");
    if (instance && instance.get() != this) {
        gameObject().destroyImmediate();
        return;
    }
    instance = rt::Ref<InterstitialWaitCanvas>(this);
    // HidePanel accepts a null panel, so this also works when awake runs before the build step has
    // assigned it.
    HidePanel();
    gameObject().dontDestroyOnLoad();
}

void InterstitialWaitCanvas::Show() {
    Log::info("InterstitialWaitCanvas::Show()");
    // Both levels are switched because awake hides only the panel and leaves the root object
    // active.
    gameObject().setActive(true);
    ShowPanel();
}

void InterstitialWaitCanvas::Hide() {
    Log::info("InterstitialWaitCanvas::Hide()");
    gameObject().setActive(false);
    HidePanel();
}

void InterstitialWaitCanvas::ShowPanel() {
    if (panel) panel->setActive(true);
}

void InterstitialWaitCanvas::HidePanel() {
    if (panel) panel->setActive(false);
}

void InterstitialWaitCanvas::SetMessage(const std::string& text) {
    // Either field may be null, since the build step fills only the first; when both are set they
    // get the same text.
    for (rt::Text* t : {messageTextField, messageTextFieldTMP}) {
        if (t) t->text = text;
    }
}

void InterstitialWaitCanvas::SetWaitMessage(const std::string& text) {
    for (rt::Text* t : {waitMessageTextField, waitMessageTextFieldTMP}) {
        if (t) t->text = text;
    }
}

// Use it only while no other instance lives: awake destroys the object of a second one, and the
// returned reference would go with it.
InterstitialWaitCanvas& InterstitialWaitCanvas::build(rt::GameObject& object) {
    auto& canvas = object.addComponent<rt::Canvas>();
    canvas.sortingOrder = 27000;
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    canvas.matchWidthOrHeight = 0.5f;
    rt::Scene& scene = object.scene();
    rt::GameObject& panel = scene.createObject("Panel", &object.transform());
    panel.addComponent<rt::RectTransform>().stretch();
    panel.addComponent<rt::Image>().color = {0, 0, 0, 0.6f};
    rt::GameObject& card = scene.createObject("Card", &panel.transform());
    card.addComponent<rt::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {320, 160});
    card.addComponent<rt::Image>().color = {0.98f, 0.95f, 0.86f, 1};
    auto& overlay = object.addComponent<InterstitialWaitCanvas>();
    overlay.panel = &panel;
    overlay.messageTextField = &label(card, "Message", {0, 30}, 22);
    overlay.waitMessageTextField = &label(card, "WaitMessage", {0, -25}, 28);
    // Only this label gets a default text; the other is left to SetMessage.
    overlay.waitMessageTextField->text = "Please wait";
    return overlay;
}

}  // namespace game
