#pragma once
// The chess settings in the preference store (difficulty, board mode, chosen sets)
// and the sets chosen in this run. A persistent singleton component: the first one
// lives across scene loads, later copies remove themselves.
#include <string>

#include "game/menus/BoardImageSet.h"
#include "game/menus/BoardMode.h"
#include "game/menus/LevelManager.h"
#include "game/menus/PiecesImageSet.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class ChessLevelManager : public rt::Component, public LevelManager {
public:
    static inline rt::Ref<ChessLevelManager> instance;
    // Empty until a set is chosen in this run; then the board uses them instead of its scene's.
    static inline rt::Ref<BoardImageSet> selectedBoardImageSet;
    static inline rt::Ref<PiecesImageSet> selectedPiecesImageSet;

    static constexpr int kEasiestLevel = 1;
    static constexpr int kHardestLevel = 5;

    // The stored difficulty truncated toward zero and kept to the levels that exist: the
    // file can be edited, so NaN reads as the default and anything else is clamped.
    static int GetDifficultyLevel();
    static float ClampDifficulty(float stored);
    static void SetBoardMode(BoardMode mode);
    static BoardMode GetBoardMode();
    static void SetBoardImageSet(BoardImageSet* imageSet);
    static std::string GetSelectedBoardImageSetName();
    static void SetPiecesImageSet(PiecesImageSet* imageSet);
    static std::string GetSelectedPiecesImageSetName();

    void awake() override;
};

}  // namespace game
