/*
 * Checks which inputs take Util out of touch mode: a stick pushed far enough on either axis, or an
 * arrow key, but not slight drift or Return. The touch flag is static and keeps its value, so it
 * is set to true again before each input that should clear it.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "game/ui/Util.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"

namespace game {
namespace {

class UtilTest : public test::HeadlessTest {
protected:
    UtilTest() {
        scene().createObject("Util").addComponent<Util>();
        backend.setController(true);
    }
};

TEST_F(UtilTest, APushedStickEndsTouchModeInEveryDirectionButDriftDoesNot) {
    struct Case {
        float h, v;
        bool cleared;
    };
    // The limit lies above 0.5 and is applied to each axis by itself: {0.5, 0.5} keeps touch mode
    // although its diagonal length is about 0.71, while {0.6, 0} ends it. One axis past the limit
    // is enough, as {0.2, -0.9} shows.
    const Case cases[] = {
        {0, 0, false},     {0.3f, -0.4f, false}, {0.5f, 0.5f, false}, {-0.5f, -0.5f, false},
        {0.6f, 0, true},   {-0.6f, 0, true},     {0, 0.6f, true},     {0, -0.6f, true},
        {-1, 1, true},     {0.2f, -0.9f, true},
    };
    for (const Case& c : cases) {
        Util::isTouchDetected = true;
        backend.setAxis(rt::Axis::Horizontal, c.h);
        backend.setAxis(rt::Axis::Vertical, c.v);
        frames(1);
        EXPECT_EQ(!Util::isTouchDetected, c.cleared) << c.h << ", " << c.v;
    }
}

TEST_F(UtilTest, ArrowKeysEndTouchModeAndReturnDoesNot) {
    Util::isTouchDetected = true;
    backend.typeKey(rt::Key::Return);
    frames(2);
    EXPECT_TRUE(Util::isTouchDetected);
    for (rt::Key key : {rt::Key::Left, rt::Key::Right, rt::Key::Up, rt::Key::Down}) {
        Util::isTouchDetected = true;
        backend.typeKey(key);
        frames(2);
        EXPECT_FALSE(Util::isTouchDetected);
    }
}

}  // namespace
}  // namespace game
