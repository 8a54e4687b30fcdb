#pragma once
// The chess kit's board controller: it owns the position, the piece and square
// views and the engine of one game, applies moves and asks the engine to move
// according to the board mode. The game uses its subclass cgChessBoardScriptOrv.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chess/ai/cgEngine.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgNotation.h"
#include "chess/rules/cgSimpleMove.h"
#include "game/audio/PooledAudioSource.h"
#include "game/menus/BoardMode.h"
#include "game/table/EngineHandOff.h"
#include "game/table/GameOutcome.h"
#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Prefab.h"
#include "runtime/core/Vec3.h"
#include "runtime/platform/Worker.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace game {

class cgChessPieceScript;
class cgSquareScript;

class cgChessBoardScript : public rt::Component {
public:
    using BoardMode = game::BoardMode;
    using BoardPtr = std::shared_ptr<chess::cgBoard>;
    using EngineCallback = EngineHandOff::Callback;

    // --- The game
    virtual bool playerCanMove() const;
    // Starts a game on `customBoard` (else the stored board, else a new standard one);
    // `mode` Undefined keeps Mode.
    virtual void start(BoardPtr customBoard, BoardMode mode);
    void setBoardTo(BoardPtr board);
    void ResetBoard();
    virtual void RevertLastMove();
    void MainMenu();
    void FlipBoard();

    // --- Views
    virtual void getSquares();
    virtual void placePieces();
    cgSquareScript* _getSquare(const std::string& name) const;
    cgChessPieceScript* _getPieceOn(const std::string& name) const;

    // --- Engine requests; `board` is the engine's own copy of the position
    void MakeEngineMove(BoardPtr board, bool moveAsWhite, EngineCallback callback);
    void SuggestMove();
    // Every game move request ends here: chooses one of the rated moves and plays it.
    virtual void _engineCallback(chess::cgMoveList& moves);

    // --- Clipboard
    void CopyGameToClipboard();
    virtual void PasteGameFromClipboard();

    // --- Scene
    AudioClipRef moveSound;
    AudioClipRef checkSound;
    AudioClipRef winSound;  // a human won
    AudioClipRef loseSound; // a loss or a draw
    int movesMade = 0;
    rt::Text* moveLog = nullptr;
    rt::GameObject* engineProgressBar = nullptr;
    rt::GameObject* flipTarget = nullptr;
    rt::GameObject* chessPieceHolder = nullptr;
    rt::GameObject* chessSquareHolder = nullptr;
    rt::Prefab GameOverPrefab;
    rt::Prefab MainMenuPrefab;
    rt::Prefab ChessPiecePrefab;
    bool whiteTurnToMove = true;
    bool highlightLastMove = true;
    bool highlightLegalMoves = true;
    bool displayAs3d = true;
    BoardMode Mode = BoardMode::PlayerVsEngine;
    rt::Vec3 blackDeadPiecesLocation{4, -2, 0};
    rt::Vec3 whiteDeadPiecesLocation{3, -2, 0};
    chess::cgNotation::NotationType NotationType = chess::cgNotation::NotationType::Algebraic;
    bool randomizeEarlyEngineMoves = true;
    bool startOnLoad = true;
    std::uint8_t searchDepthWeak = 4;
    std::uint8_t searchDepthStrong = 4;
    bool useMultiThreading = rt::Worker::kThreads;  // else the search is a routine of the frame loop
    rt::GameObject* _gameOverScreen = nullptr;
    BoardPtr _abstractBoard;

    // --- What the controller keeps
    std::vector<cgChessPieceScript*> _deadPieces;
    std::vector<cgChessPieceScript*> _livePieces;
    chess::cgEngine* _engine = nullptr;
    int _deadWhitePieces = 0;
    int _deadBlackPieces = 0;
    cgChessPieceScript* _downPiece = nullptr;
    int _loggedMoves = 0;
    std::vector<cgSquareScript*> _squares;
    std::shared_ptr<EngineHandOff> _engineHandOff = std::make_shared<EngineHandOff>();

    static constexpr float kDeadPieceStep = 0.4f;  // captured pieces stack this far apart
    static constexpr rt::Color kHintColor{0, 0.5f, 0, 1};

    void awake() override;
    void update() override;
    void onDestroy() override;

protected:
    bool _humanPlayerIsWhite() const { return Mode == BoardMode::PlayerVsPlayer || Mode == BoardMode::PlayerVsEngine; }
    bool _humanPlayerIsBlack() const { return Mode == BoardMode::PlayerVsPlayer || Mode == BoardMode::EngineVsPlayer; }
    bool kitPlayerCanMove() const;
    bool engineSearching() const;

    virtual void playSound(const AudioClipRef& clip);
    virtual void _pieceDown(cgChessPieceScript* piece);
    virtual void _pieceUp(cgChessPieceScript* piece);
    virtual void _gameOver(bool whiteWins, bool blackWins);
    virtual void _checkGameOver();
    virtual void _makeMove(const chess::cgMovePtr& move);
    virtual void _setDeadPiece(cgChessPieceScript* piece);
    virtual void _writeLog(const chess::cgMovePtr& move);

    void _engineSuggestion(chess::cgMoveList& moves);
    // The kit's start; true when it asked the engine for the first move.
    bool startKit(BoardPtr customBoard, BoardMode mode);
    // Hands over one engine result and one progress value; retires captured views.
    void kitUpdate();
    // Where a view of a captured piece of that colour goes, raised per earlier capture.
    rt::Vec3 deadPieceLocation(bool white) const;
    // The side to move's moves that pass verifyLegality; empty when it has none.
    chess::cgMoveList legalMovesToPlay();
    std::string squareName(std::uint8_t index) const;
    void closeGameOverScreen();
    void endIfDrawn();
    // A new view from ChessPiecePrefab under chessPieceHolder; none (logged) without a template.
    cgChessPieceScript* makePieceView();

    // How a draw announced by _gameOver(false, false) is called.
    std::string drawText_ = GameOutcome::kStalemate;

private:
    struct Search {
        std::shared_ptr<rt::Worker> worker;
        std::shared_ptr<std::atomic<bool>> finished;  // set as the job's last step
    };

    bool askEngineForFirstMove();
    void placeCameraFor3d();
    void removeViewsWithoutSquare();
    std::string logFriendlyNotation() const;
    void startWorker(BoardPtr board, bool moveAsWhite, EngineHandOff::Request request,
                     chess::cgEngine::CompleteCallback onResult, chess::cgEngine::ProgressCallback onProgress);
    void forgetFinishedSearches();
    void takeEngineResult();
    void retireDeadPieces();
    void handleKeys();

    // Searches of superseded requests run to their end on the engine; the board waits for
    // them before it goes.
    std::vector<Search> searches_;
};

}  // namespace game
