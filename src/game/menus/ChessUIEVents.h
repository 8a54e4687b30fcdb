#pragma once
// The dialog hub of the board scene: adds the moves view, the popup after a won game and
// restarting the game through the loading scene.
#include "game/menus/UIEvents.h"

namespace game {

class ChessUIEVents : public UIEvents {
public:
    rt::GameObject* movesView = nullptr;
    rt::GameObject* winGamePopup = nullptr;

    void start() override;
    // Not while the win popup is up.
    void ShowOptionsDialog() override;
    bool IsOptionsVisible() const;
    bool IsMovesViewVisible() const;
    void ShowMovesView();
    void HideMovesView();
    void ShowWinGamePopup();
    void HideWinGamePopup();
    void ResetTheGame();

    static ChessUIEVents* Find(const rt::Scene& scene);
};

}  // namespace game
