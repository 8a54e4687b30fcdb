#pragma once
// The title scene's panels: the title screen with its drawn title and buttons, the help screen,
// the loading screen of the first frame and the statistics popup. Each fills the canvas.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Color.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class OrientationLayout;

class TitlePanels {
public:
    struct Action {
        std::string name;     // the button object's name
        std::string caption;
        rt::Color color;
        std::function<void()> run;
    };

    // `mainActions` stack under the title (Play first); `smallActions` line the bottom edge.
    // `layout` places the panels' contents for an upright screen and for one on its side.
    static rt::GameObject& titleScreen(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                       const std::vector<Action>& mainActions, const std::vector<Action>& smallActions);
    static rt::GameObject& helpScreen(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                      std::function<void()> back);
    static rt::GameObject& loadingScreen(rt::Scene& scene, rt::GameObject& canvas);
    // The results per difficulty, filled on its first frame, and the reset of every stored value.
    static rt::GameObject& statisticsPopup(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                                           std::function<void()> close, std::function<void()> reset);

    static const std::vector<std::string>& helpLines();
};

}  // namespace game
