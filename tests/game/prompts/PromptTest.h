#pragma once
// Prompts on the headless runtime: taps land on the middle of an interface element by name.
#include <string>

#include "HeadlessTest.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/RectTransform.h"

namespace game::test {

class PromptTest : public HeadlessTest {
protected:
    // A press and release in the middle of the named element, then a frame for the click.
    bool tapOn(const std::string& name) {
        rt::GameObject* o = scene().find(name);
        if (!o || !o->activeInHierarchy()) return false;
        rt::Rect r = o->getComponent<rt::RectTransform>()->screenRect();
        backend.tap({r.x + r.width / 2, r.y + r.height / 2});
        frames(3);
        return true;
    }
};

}  // namespace game::test
