#pragma once
// The world side of the board scene: the camera, the board object with its 64
// square views, piece holder, border and fit bounds, the template of a piece
// view, the attack particles and the surface under the board.
#include "game/table/CapturedPiecesLayout.h"
#include "runtime/core/Prefab.h"
#include "runtime/core/Vec3.h"

namespace rt {
class Camera;
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class TableWorld {
public:
    // Board units: a square is 1, the board's centre is the origin.
    static constexpr float kBorderWidth = 0.4f;
    static constexpr float kCameraZ = -50;
    static constexpr float kPieceZ = 40;
    // The board may grow beyond its own size on screens that show few units.
    static constexpr float kMaxScaling = 2;

    struct Objects {
        rt::Camera* camera = nullptr;
        rt::GameObject* board = nullptr;
        rt::GameObject* squares = nullptr;
        rt::GameObject* pieces = nullptr;
        rt::GameObject* border = nullptr;
        rt::GameObject* attackParticles = nullptr;
    };

    static Objects build(rt::Scene& scene);
    static rt::Prefab piecePrefab();
    // Upright, a row of each colour's losses: White's above the board, Black's below it;
    // on a wide screen a column beside it, White's on the left.
    static CapturedPiecesLayout capturedPieces();

    // Sorting orders, bottom to top.
    static constexpr int kBorderOrder = -1;
    static constexpr int kSquareOrder = 0;
    static constexpr int kOverlayOrder = 1;  // the four overlays take 1 to 4
    static constexpr int kPieceOrder = 10;   // a moving piece is drawn 10 higher
    static constexpr int kParticleOrder = 30;
};

}  // namespace game
