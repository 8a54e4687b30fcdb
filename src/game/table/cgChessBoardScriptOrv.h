#pragma once
// The game's board controller: the kit's turn loop with the game's messages,
// sounds, highlights, touch input through the square views, results per
// difficulty, the engine-against-engine handicap, the move-list view and the
// switchable border and sprite sets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/table/CapturedPiecesLayout.h"
#include "game/table/EngineMoveChoice.h"
#include "game/table/cgChessBoardScript.h"
#include "runtime/core/Vec3.h"

namespace rt {
class Image;
class ParticleSystem;
}  // namespace rt

namespace game {

class BoardImageSet;
class PiecesImageSet;
class cgChessPieceScriptOrv;
class cgSquareScriptOrv;
struct GameOutcome;

class cgChessBoardScriptOrv : public cgChessBoardScript {
public:
    static constexpr double kCaptureDelaySeconds = 1.0;  // before the turn after a capture
    static constexpr float kDragThresholdPixels = 1.5f;
    static constexpr float kDragReach = 100;
    static constexpr double kDebugRestartSeconds = 60;
    static constexpr int kNearSpill = EngineMoveChoice::kEarlySpill;

    cgChessBoardScriptOrv();

    // --- Turn loop
    bool playerCanMove() const override;
    void start(BoardPtr customBoard, BoardMode mode) override;
    void NextMove();
    bool IsAnyPieceMoving() const;
    void ShowMessage(const std::string& text);
    cgChessPieceScriptOrv* GetKing(bool isWhite) const;
    int GetNumberOfPieces(bool white) const;

    // --- Touch input, through the square views
    void getSquares() override;
    void SquareDown(cgSquareScriptOrv* square);
    void SquareUp(cgSquareScriptOrv* square);
    void MoveDownPiece(cgSquareScriptOrv* square);
    void MoveBackToBeforeDraggingSquare();
    cgSquareScriptOrv* _findSquareAt(rt::Vec3 position) const;
    // Finishes castling, en passant or promotion on the views; true while the rook still moves.
    bool HandleSpecialMove();

    // --- Game over
    void ShowPreGameOverPopup();
    void ShowGameOverScreen();
    void StartNewGame();

    // --- Highlights
    cgSquareScriptOrv* GetSquareAtRowAndColumn(int row, int col) const;
    void UnhighlightValidMoves();
    void HideAllLastMovementHighlights();
    void UnhighightKingInDanger();
    void HighlightKingInDanger();
    std::vector<cgSquareScriptOrv*> GetSquaresAroundKing(bool white) const;
    void HighlightStalemate();
    void ShowAttackParticles(cgChessPieceScriptOrv* piece);
    void HideAttackParticles();

    // --- Look
    void ShouldShowBorder(bool shouldShow);  // also stores "showBorder"
    void SwapPiecesImageSet(PiecesImageSet* imageSet);
    void SwapBoardImageSet(BoardImageSet* imageSet);

    void _engineCallback(chess::cgMoveList& moves) override;
    chess::cgMoveList _findAllMovesNear(const chess::cgMoveList& moves, int spill) const;

    // --- Scene
    rt::ParticleSystem* attackParticles = nullptr;
    rt::Text* messageLabel = nullptr;
    cgChessPieceScriptOrv* deadPiece = nullptr;  // captured by the move being animated
    BoardImageSet* boardImageSet = nullptr;
    PiecesImageSet* piecesImageSet = nullptr;
    rt::ParticleSystem* attackParticleSpriteRendererTarget = nullptr;  // draws the captured piece's sprite
    AudioClipRef winGameSound;
    AudioClipRef kingCapturedSound;
    rt::Text* preGameOverPopupText = nullptr;
    static constexpr std::array<std::uint8_t, 5> _weakDepthDifficulties{1, 2, 3, 4, 4};
    static constexpr std::array<std::uint8_t, 5> _strongDepthDifficulties{0, 2, 4, 4, 5};
    bool isGameOver = false;
    rt::GameObject* preGameOverPopup = nullptr;
    chess::cgMovePtr previousMove;
    cgChessPieceScriptOrv* previousPiece = nullptr;
    bool isDragging = false;
    rt::GameObject* menuButton = nullptr;
    rt::Image* preGameWinWinnerImage = nullptr;
    bool shouldShowBorder = true;
    rt::GameObject* borderSpriteContainer = nullptr;
    bool engineVsEngineWhiteIsTaggedToWin = false;
    rt::Text* orvLog = nullptr;
    bool isMouseButtonDown = false;
    rt::Vec3 mouseButtonDownPos;
    cgChessPieceScriptOrv* currentKingPiece = nullptr;
    bool isNextMoveDelayCompleted = true;
    // The random source of the move choice and the engine-against-engine depths.
    EngineMoveChoice moveChoice;
    // Without one, captured pieces stay where the kit stacks them.
    std::optional<CapturedPiecesLayout> capturedPiecesLayout;

    static inline bool DEBUG = false;
    static inline int GAME_NUMBER = 1;

    void awake() override;
    void update() override;

protected:
    void placePieces() override;
    void _pieceDown(cgChessPieceScript* piece) override;
    void _pieceUp(cgChessPieceScript* piece) override;
    void _gameOver(bool whiteWins, bool blackWins) override;
    void _checkGameOver() override;
    void _makeMove(const chess::cgMovePtr& move) override;
    void _writeLog(const chess::cgMovePtr& move) override;
    void _setDeadPiece(cgChessPieceScriptOrv* piece, bool isFromMoving);
    void _pieceMovementComplete(cgChessPieceScript* piece);

private:
    static size_t difficultyIndex(int level);
    AudioClipRef setSound(AudioClipRef PiecesImageSet::*clip) const;
    bool inputGateOpen() const;
    bool isCastlingRookOfSelectedKing(cgChessPieceScript* piece, bool white);
    void clearSelection();
    void dragSelectedPiece();
    void markPath(std::uint8_t from, std::uint8_t to);
    std::string movesText(const chess::cgMoveList& moves) const;
    void recordResult(const GameOutcome& outcome, int level);
    void showWinnerImage(bool whiteWins, bool blackWins, bool show);
    void leaveBoard();
    // Lays the captured pieces out for the screen's orientation, smaller than in play.
    void arrangeCapturedPieces();
    void clearMarks();
    void showMoves();  // the move list in the moves view

    size_t arrangedCaptures_ = 0;
    bool arrangedWide_ = false;
};

}  // namespace game
