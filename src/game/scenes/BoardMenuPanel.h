#pragma once
// The board scene's options dialog: the sound, music and border switches, the board and
// pieces sets (applied to the running board at once), the moves view, a take-back, a new
// game, the main menu and Close. The dialog hub shows and hides it.
#include "game/ui/IButtonHandler.h"
#include "runtime/core/Tracked.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class ChessUIEVents;
class cgChessBoardScriptOrv;
class ImageSetCatalogue;

class BoardMenuPanel : public IButtonHandler {
public:
    // Built hidden over the whole canvas; Show opens it.
    static BoardMenuPanel& build(rt::Scene& scene, rt::GameObject& canvas, const ImageSetCatalogue& sets,
                                 rt::GameObject* movesView);

    void Show(bool shouldShow);
    void HandleButtonClick(GenericButton& button) override;

    rt::Ref<rt::GameObject> movesView;
    rt::Ref<ChessUIEVents> uiEvents;
    rt::Ref<cgChessBoardScriptOrv> board;
};

}  // namespace game
