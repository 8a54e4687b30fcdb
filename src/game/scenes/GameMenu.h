#pragma once
// The board scene's dialog hub (ChessUIEVents) with the options dialog the menu button and the
// back key open (its volume sliders bound to the hub), and the hub's dialogs on a canvas of
// their own above the board's interface that keeps them whole on every screen.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class ChessUIEVents;

class GameMenu {
public:
    static constexpr int kSortingOrder = 10;

    // `movesView`, `optionsDialog` and `menuButton` come from the board's interface.
    static ChessUIEVents& build(rt::Scene& scene, rt::GameObject& movesView, rt::GameObject& optionsDialog,
                                rt::GameObject& menuButton);
};

}  // namespace game
