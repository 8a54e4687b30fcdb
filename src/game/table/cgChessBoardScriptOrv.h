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

#include "chess/ai/SearchDepths.h"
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
class ChessUIEVents;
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
    static constexpr double kThinkingNoteSeconds = 0.5;  // a search longer than this is announced
    static constexpr const char* kThinkingNote = "Thinking...";
    static constexpr const char* kNothingPasted = "Nothing was pasted: no moves and no position found";

    cgChessBoardScriptOrv();

    // --- Turn loop
    bool playerCanMove() const override;
    void start(BoardPtr customBoard, BoardMode mode) override;
    void NextMove();
    bool IsAnyPieceMoving() const;
    void ShowMessage(const std::string& text);
    cgChessPieceScriptOrv* GetKing(bool isWhite) const;
    int GetNumberOfPieces(bool white) const;
    // Against the computer back to the human's last turn, between humans one half-move;
    // nothing when there is nothing to take back or the game is over.
    void TakeBack();
    void RevertLastMove() override;  // the take-back above, for every caller
    size_t halfMovesToTakeBack() const;
    // Reads the clipboard forgivingly; the board stays as it was when no chess is found.
    void PasteGameFromClipboard() override;
    // Playing Black against the computer turns the board so that its pieces are at the bottom.
    void TurnBoard(bool turned);
    bool boardTurned() const { return boardTurned_; }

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
    static constexpr std::array<std::uint8_t, 5> _weakDepthDifficulties = chess::SearchDepths::kWeak;
    static constexpr std::array<std::uint8_t, 5> _strongDepthDifficulties = chess::SearchDepths::kStrong;
    bool isGameOver = false;
    rt::GameObject* preGameOverPopup = nullptr;
    ChessUIEVents* uiEvents = nullptr;  // the dialog hub, found at creation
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
    // The next board to open resumes the saved game instead of starting a new one.
    static inline bool resumeOnOpen = false;

    // The game on the board as it stands, or nothing once it is over.
    void saveGame();
    int difficultyLevel() const { return difficultyLevel_; }

    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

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
    struct Touch {
        bool down;
        cgSquareScriptOrv* square;
    };

    // Typed handles: the square views, made by getSquares in the kit's order, and the
    // piece view behind a kit piece.
    cgSquareScriptOrv* squareView(const cgSquareScript* square) const;
    static cgChessPieceScriptOrv* pieceView(cgChessPieceScript* piece);

    static size_t difficultyIndex(int level);
    bool resumeSavedGame();
    // The end-of-game check, then the turn goes to whoever is to move; `afterMove` adds
    // the sounds of a move's end.
    void handOverTurn(bool afterMove);
    void continueGame();  // after a take-back or a paste
    void reopenGame();    // a finished game's announcement goes when a new position comes
    void abandonTurnInProgress();
    bool computerToMove() const;
    void askEngine(bool asWhite);
    void showWhoseTurn();
    void updateThinkingNote();
    bool waitingForAnimation() const;
    void replayPendingTouches();
    void uprightPieces();
    void showCapturedPieces();
    AudioClipRef setSound(AudioClipRef PiecesImageSet::*clip) const;
    bool inputGateOpen() const;
    bool isCastlingRookOfSelectedKing(cgChessPieceScript* piece, bool white);
    void clearSelection();
    void markKingCastlingTargets(cgChessPieceScript* piece);
    void dragSelectedPiece();
    void markPath(std::uint8_t from, std::uint8_t to);
    std::string movesText(const chess::cgMoveList& moves) const;
    void recordResult(const GameOutcome& outcome, int level);
    void showWinnerImage(bool whiteWins, bool blackWins, bool show);
    void handleBackKey();
    // Lays the captured pieces out for the screen's orientation, smaller than in play.
    void arrangeCapturedPieces();
    void clearMarks();
    void showMoves();  // the move list in the moves view

    size_t arrangedCaptures_ = 0;
    bool arrangedWide_ = false;
    bool boardTurned_ = false;
    bool pressedSelectedAgain_ = false;  // a press on the piece already selected
    // Touches made while the last move was still animating, played when it has ended.
    std::vector<Touch> pendingTouches_;
    std::vector<cgSquareScriptOrv*> _squareViews;  // the kit's _squares, typed
    std::optional<double> searchSeenSince_;
    std::optional<int> resumedLevel_;  // the saved game's difficulty, for the start that resumes it
    int difficultyLevel_ = 1;          // the game's; results are counted for it
};

}  // namespace game
