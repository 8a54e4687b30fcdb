#pragma once
// The look's promises at one screen size, for the controls under `root`: every active
// button is at least 44 points high (a point is a pixel of the 450 x 800 phone layout)
// and every label's text, drawn at its size, fits its element on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/ui/GenericButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/TextRaster.h"
#include "runtime/gfx/Texture.h"

namespace game::test {

inline void expectControlsFit(const rt::GameObject& root, int w, int h) {
    const float points = std::min(w / 450.0f, h / 800.0f);
    std::vector<GenericButton*> buttons;
    root.getComponentsInChildren(buttons);
    for (GenericButton* button : buttons) {
        rt::Rect r = button->gameObject().getComponent<rt::RectTransform>()->screenRect();
        EXPECT_GE(r.height / points, 44.0f) << button->gameObject().name() << " at " << w << "x" << h;
    }
    std::vector<rt::Text*> labels;
    root.getComponentsInChildren(labels);
    for (rt::Text* label : labels) {
        if (label->text.empty()) continue;
        rt::RectTransform& place = *label->gameObject().getComponent<rt::RectTransform>();
        const rt::Rect r = place.screenRect();
        const int pixelSize = static_cast<int>(std::lround(label->fontSize * place.placement().scaleY));
        auto drawn = rt::TextRaster::render(label->text, label->style, pixelSize, {1, 1, 1, 1});
        ASSERT_NE(drawn, nullptr) << "no fonts";
        const std::string where = '"' + label->text + "\" at " + std::to_string(w) + "x" + std::to_string(h);
        EXPECT_LE(drawn->width(), r.width + 1) << where;
        EXPECT_LE(drawn->height(), r.height * 1.25f + 1) << where;
        EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= w + 1 && r.y + r.height <= h + 1) << where;
    }
}

}  // namespace game::test
