/*
 * Runs the turn loop of a game on top of the kit's board. A move comes from SquareUp or
 * _engineCallback into _makeMove; when its animation ends, _pieceMovementComplete settles captures
 * and special moves, and NextMove checks for the end and asks the engine if the computer is to
 * move. playerCanMove gates both sides: touches act only while it holds, engine results only while
 * it does not. Placing a position first abandons the turn in progress, whose delayed calls and
 * animations would otherwise act on the new one. The game is saved after each move and its file
 * removed when it ends.
 */
#include "game/table/cgChessBoardScriptOrv.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "game/menus/BackKeyRouter.h"
#include "game/menus/BoardImageSet.h"
#include "game/menus/ChessUIEVents.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/PiecesImageSet.h"
#include "game/table/GameOutcome.h"
#include "game/table/SavedGame.h"
#include "game/table/SavedGameFile.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgEngineOrv.h"
#include "game/table/cgFitToScreen.h"
#include "game/table/cgGameOverScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Screen.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/ParticleSystem.h"
#include "runtime/gfx/Physics.h"
#include "runtime/gfx/Text.h"
#include "runtime/platform/Platform.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

constexpr const char* kShowBorderKey = "showBorder";

// Gives -1, 0 or 1, which lets markPath step towards its target and stand still on an axis where
// it has arrived.
int sign(int v) { return (v > 0) - (v < 0); }

void setShown(rt::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

// A missing scene object counts as hidden, so the callers need no null test for optional panels.
bool shown(const rt::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

// Registers the names under which this class schedules and cancels its delayed calls; the spelling
// here and in invoke and cancelInvoke has to agree.
cgChessBoardScriptOrv::cgChessBoardScriptOrv() {
    on("NextMove", [this] { NextMove(); });
    on("ShowGameOverScreen", [this] { ShowGameOverScreen(); });
    on("StartNewGame", [this] { StartNewGame(); });
}

// --- Creation and frames

void cgChessBoardScriptOrv::awake() {
    HideAttackParticles();
    // Set before the game starts, because the kit's awake passes Undefined and so plays in
    // whatever Mode holds.
    Mode = ChessLevelManager::GetBoardMode();
    if (!uiEvents) uiEvents = ChessUIEVents::Find(scene());
    if (uiEvents) uiEvents->HideOptionsDialog();
    if (PiecesImageSet* chosen = ChessLevelManager::selectedPiecesImageSet.get()) piecesImageSet = chosen;
    if (BoardImageSet* chosen = ChessLevelManager::selectedBoardImageSet.get()) boardImageSet = chosen;
    // The exchange clears the request as it reads it, so one opening of the board tries the saved
    // game once. If there is none, or it cannot be replayed, the kit's awake takes over.
    if (!(std::exchange(resumeOnOpen, false) && resumeSavedGame())) cgChessBoardScript::awake();
    ShouldShowBorder(rt::PreferenceStore::instance().getInt(kShowBorderKey, 1) == 1);
    // The image sets follow the start, so that the views it placed are dressed as well.
    SwapPiecesImageSet(piecesImageSet);
    SwapBoardImageSet(boardImageSet);
}

void cgChessBoardScriptOrv::update() {
    if (rt::Input::keyDown(rt::Key::Back)) handleBackKey();
    kitUpdate();
    if ((rt::Input::control() && rt::Input::keyDown(rt::Key::Z)) || rt::Input::keyDown(rt::Key::Backspace)) TakeBack();
    replayPendingTouches();
    updateThinkingNote();
    // The kit retires an en passant capture in its frame; the screen may have turned.
    if (_deadPieces.size() != arrangedCaptures_ || rt::Screen::landscape() != arrangedWide_) arrangeCapturedPieces();
    // Comes last, so that it sees the selection as keys, engine results and replayed touches have
    // left it in this frame.
    dragSelectedPiece();
}

void cgChessBoardScriptOrv::onApplicationPause(bool paused) {
    // On mobile platforms a paused application can be ended without further notice, so a pause
    // saves just as a quit does.
    if (paused) saveGame();
}

void cgChessBoardScriptOrv::onApplicationQuit() { saveGame(); }

// A saved game that cannot be replayed is kept aside like one that cannot be read.
bool cgChessBoardScriptOrv::resumeSavedGame() {
    const std::optional<SavedGame> saved = SavedGameFile::read();
    if (!saved) return false;
    std::string error;
    BoardPtr board = saved->replay(error);
    if (!board) {
        SavedGameFile::moveAside(error);
        return false;
    }
    rt::Log::debug("Resuming the saved game: " + std::to_string(saved->moves.size()) + " moves");
    // Has to be set before start, which takes it as the sign to play the saved level and to keep
    // the saved file.
    resumedLevel_ = saved->level;
    start(std::move(board), saved->mode);
    // Follows start, which has turned the board as the mode suggests; the stored orientation then
    // replaces that.
    TurnBoard(saved->turned);
    // The game may have ended with its last move, before it was checked.
    UnhighightKingInDanger();
    HighlightKingInDanger();
    _checkGameOver();
    return true;
}

void cgChessBoardScriptOrv::saveGame() {
    // _gameOver has removed the file of a finished game, and it must not be written again.
    if (isGameOver || !_abstractBoard) return;
    if (!SavedGame::worthKeeping(*_abstractBoard)) {
        // Removing matters after a take-back: the file would still hold the moves that were just
        // undone.
        SavedGameFile::remove();
        return;
    }
    const std::string error =
        SavedGameFile::write(SavedGame::of(*_abstractBoard, Mode, difficultyLevel_, boardTurned_));
    if (!error.empty()) rt::Log::warning("The game could not be saved: " + error);
}

// --- Turn loop

void cgChessBoardScriptOrv::start(BoardPtr customBoard, BoardMode mode) {
    rt::Log::debug("####################### GAME_NUMBER=" + std::to_string(GAME_NUMBER) + "######################");
    ++GAME_NUMBER;
    setShown(menuButton, true);
    setShown(preGameOverPopup, false);
    setShown(_gameOverScreen, false);
    ShowMessage("");
    isGameOver = false;

    // startKit sets Mode only further down, so until then the mode of this game has to be read
    // from playedMode.
    const BoardMode playedMode = mode == BoardMode::Undefined ? Mode : mode;
    const bool resuming = resumedLevel_.has_value();
    // The exchange also empties the field, so the next start counts as a new game again.
    const int level = resuming ? *std::exchange(resumedLevel_, std::nullopt) : ChessLevelManager::GetDifficultyLevel();
    difficultyLevel_ = level;
    if (!resuming) SavedGameFile::remove();  // a new game replaces the one kept
    rt::Log::debug("StartGame mode=" + std::string(boardModeName(playedMode)) +
                  " difficultyLevel=" + std::to_string(level));
    // A game-over screen still due from the last game must not appear over this one.
    cancelInvoke("ShowGameOverScreen");

    if (!_engine) _engine = gameObject().getComponent<chess::cgEngine>();
    if (auto* engine = dynamic_cast<cgEngineOrv*>(_engine)) engine->TurnOffEngineMoveIndicator();
    const size_t index = difficultyIndex(level);
    searchDepthWeak = _weakDepthDifficulties[index];
    searchDepthStrong = _strongDepthDifficulties[index];
    if (playedMode == BoardMode::EngineVsEngine) {
        // In a game between engines a random draw picks the colour meant to win, which
        // _engineCallback passes on with every choice. The depths set here replace those taken
        // from the level tables.
        engineVsEngineWhiteIsTaggedToWin = moveChoice.percent() > 50;
        searchDepthWeak = static_cast<std::uint8_t>(moveChoice.uniform(0, 2));
        searchDepthStrong = 1;
        if (_engine) _engine->searchDepthEndGame = 2;
    }
    // The engine has depths of its own, which must be set before startKit asks for a first move.
    if (_engine) {
        _engine->searchDepthWeak = searchDepthWeak;
        _engine->searchDepthStrong = searchDepthStrong;
    }

    // When the engine has White the human plays Black and sees the board from that side.
    TurnBoard(playedMode == BoardMode::EngineVsPlayer);
    const bool asked = startKit(std::move(customBoard), mode);
    // MakeEngineMove clears this flag for a search; as none was asked for, it is set here by hand.
    if (!asked && _engine) _engine->finished = true;
    showWhoseTurn();
}

// The level comes from the options screen (1 to 5); a stored value outside that range plays
// the nearest level instead of reading past the tables.
size_t cgChessBoardScriptOrv::difficultyIndex(int level) {
    const int last = static_cast<int>(_weakDepthDifficulties.size());
    if (level < 1 || level > last) {
        rt::Log::warning("difficultyLevel " + std::to_string(level) + " is outside 1.." + std::to_string(last));
    }
    return static_cast<size_t>(std::clamp(level, 1, last) - 1);
}

// The conditions before the mode cover everything that holds a turn up: a finished game, the pause
// after a capture, an open engine request, a moving piece and the end panels. The result is false
// on the computer's turn too, which _engineCallback relies on.
bool cgChessBoardScriptOrv::playerCanMove() const {
    if (isGameOver || !isNextMoveDelayCompleted || engineSearching() || IsAnyPieceMoving()) return false;
    if (shown(_gameOverScreen) || shown(preGameOverPopup)) return false;
    return kitPlayerCanMove();
}

void cgChessBoardScriptOrv::NextMove() {
    rt::Log::debug("NextMove");
    handOverTurn(true);
}

// afterMove is false for a position that was taken back or pasted; the turn is then handed over
// without the sounds that belong to a move.
void cgChessBoardScriptOrv::handOverTurn(bool afterMove) {
    UnhighightKingInDanger();
    HighlightKingInDanger();
    _checkGameOver();
    // Cleared only now, because _checkGameOver reads it to see whether the captured piece was a
    // king.
    deadPiece = nullptr;
    // Ends the pause that a capture began; playerCanMove, asked by showWhoseTurn below, stays
    // false until this is set.
    isNextMoveDelayCompleted = true;
    rt::Log::debug(std::string("NextMove isGameOver=") + rt::Log::truth(isGameOver));
    if (isGameOver) return;

    showWhoseTurn();
    if (Mode == BoardMode::EngineVsEngine) UnhighlightValidMoves();
    if (shown(_gameOverScreen) || shown(preGameOverPopup)) return;
    if (afterMove) playSound(setSound(&PiecesImageSet::dropPieceSound));

    // Only for the computer's own side: whatever came before, the side to move decides.
    if (computerToMove()) {
        askEngine(_abstractBoard->whiteTurnToMove());
    } else if (afterMove && (Mode == BoardMode::EngineVsPlayer || Mode == BoardMode::PlayerVsEngine)) {
        playSound(setSound(&PiecesImageSet::computerDoneMovingSound));
    }
}

bool cgChessBoardScriptOrv::computerToMove() const {
    const bool white = _abstractBoard->whiteTurnToMove();
    switch (Mode) {
        case BoardMode::EngineVsEngine: return true;
        case BoardMode::PlayerVsEngine: return !white;
        case BoardMode::EngineVsPlayer: return white;
        default: return false;
    }
}

void cgChessBoardScriptOrv::askEngine(bool asWhite) {
    pendingTouches_.clear();  // the human's turn they were meant for is over
    MakeEngineMove(std::make_shared<chess::cgBoard>(_abstractBoard->duplicate()), asWhite,
                   [this](chess::cgMoveList& moves) { _engineCallback(moves); });
}

// "Your Turn" where a human plays against the computer, the side to move between two humans.
void cgChessBoardScriptOrv::showWhoseTurn() {
    if (isGameOver || computerToMove() || !playerCanMove()) return;
    if (Mode == BoardMode::PlayerVsPlayer) {
        // What the move did ("KING IN DANGER", "Castling") stays until the next selection.
        if (messageLabel && !messageLabel->text.empty()) return;
        ShowMessage(_abstractBoard->whiteTurnToMove() ? "White's Turn" : "Black's Turn");
    } else {
        ShowMessage("Your Turn");
    }
}

// A search that takes longer than a moment is announced, unless the line already says more.
void cgChessBoardScriptOrv::updateThinkingNote() {
    if (!engineSearching() || isGameOver) {
        searchSeenSince_.reset();
        // Only the note itself is cleared; another message on the line stays.
        if (messageLabel && messageLabel->text == kThinkingNote) {
            ShowMessage("");
            showWhoseTurn();
        }
        return;
    }
    const double now = rt::Time::time();
    // The time counts from the first frame in which the search is seen, and the field is emptied
    // when the search ends, so each search gets its own delay.
    if (!searchSeenSince_) searchSeenSince_ = now;
    if (now - *searchSeenSince_ >= kThinkingNoteSeconds && messageLabel && messageLabel->text.empty() &&
        computerToMove()) {
        ShowMessage(kThinkingNote);
    }
}

// The kit would take back a single half-move whatever the mode; here the number depends on who
// plays.
void cgChessBoardScriptOrv::RevertLastMove() { TakeBack(); }

void cgChessBoardScriptOrv::TakeBack() {
    const size_t halfMoves = halfMovesToTakeBack();
    rt::Log::debug("TakeBack halfMoves=" + std::to_string(halfMoves));
    if (halfMoves == 0) return;
    for (size_t i = 0; i < halfMoves; ++i) _abstractBoard->revert();
    // Also drops a search still running for the old position, so the move just undone gets no
    // answer.
    setBoardTo(_abstractBoard);
    continueGame();
    // Saved at once, or reopening the game would bring back the undone moves.
    saveGame();
}

size_t cgChessBoardScriptOrv::halfMovesToTakeBack() const {
    if (isGameOver || shown(preGameOverPopup) || shown(_gameOverScreen)) return 0;
    // The first fenHistoryLength half-moves do not count as played: 10 moves with a length of 4
    // leave 6. The min keeps the unsigned subtraction from wrapping when there are fewer moves
    // than that.
    const size_t played = _abstractBoard->moves.size() - std::min(_abstractBoard->moves.size(),
                                                                   _abstractBoard->fenHistoryLength);
    size_t wanted = 0;
    if (Mode == BoardMode::PlayerVsPlayer) {
        wanted = 1;
    } else if (Mode == BoardMode::PlayerVsEngine || Mode == BoardMode::EngineVsPlayer) {
        // The computer's reply and the human's move before it; only the human's move when
        // the computer has not answered yet.
        wanted = computerToMove() ? 1 : 2;
    }
    // All or nothing: when the computer has opened as White and the human has not moved, two
    // half-moves are wanted but one was played, so nothing is taken back.
    return played >= wanted ? wanted : 0;
}

void cgChessBoardScriptOrv::continueGame() {
    reopenGame();
    handOverTurn(false);
}

void cgChessBoardScriptOrv::reopenGame() {
    if (!isGameOver && !shown(preGameOverPopup) && !shown(_gameOverScreen)) return;
    isGameOver = false;
    // Both delayed calls belong to the finished game and would otherwise close or replace the one
    // being continued.
    cancelInvoke("ShowGameOverScreen");
    cancelInvoke("StartNewGame");
    setShown(preGameOverPopup, false);
    setShown(_gameOverScreen, false);
    setShown(menuButton, true);
}

void cgChessBoardScriptOrv::PasteGameFromClipboard() {
    const std::string text = rt::Platform::clipboardText();
    auto board = std::make_shared<chess::cgBoard>();
    rt::Log::debug("Pasted game from clipboard: " + text);
    chess::cgNotation notation(*board);
    notation.Read(text);
    const std::string stopped = notation.unreadMove + ": " + notation.unreadReason;
    // Text without anything readable returns here, with the current game untouched.
    if (!notation.readAnything) {
        ShowMessage(notation.unreadMove.empty() ? std::string(kNothingPasted) : "Nothing was pasted: " + stopped);
        return;
    }
    std::string error;
    // The start position has to be on the board before LoadGame adds the moves that begin from it.
    if (!notation.startFen.empty() && !board->loadFEN(notation.startFen, error)) {
        rt::Log::error("PasteGameFromClipboard: " + error);  // Read has taken this FEN already
        return;
    }
    board->LoadGame(notation);
    reopenGame();
    setBoardTo(std::move(board));
    continueGame();
    saveGame();
    // Shown last, because placing the position and handing over the turn both write to the same
    // line.
    if (!notation.unreadMove.empty()) ShowMessage("Stopped at " + stopped);
}

void cgChessBoardScriptOrv::TurnBoard(bool turned) {
    // boardTurned_ changes only together with an actual flip, so without a flipTarget it goes on
    // describing what is on the screen.
    if (turned == boardTurned_ || !flipTarget) return;
    FlipBoard();
    boardTurned_ = turned;
    uprightPieces();
}

// Pieces stand upright however the board is turned; views made after a turn need it too.
void cgChessBoardScriptOrv::uprightPieces() {
    for (auto* list : {&_livePieces, &_deadPieces}) {
        for (cgChessPieceScript* piece : *list) piece->transform().setRotation({});
    }
}

bool cgChessBoardScriptOrv::IsAnyPieceMoving() const {
    return std::any_of(_livePieces.begin(), _livePieces.end(), [](cgChessPieceScript* piece) {
        auto* view = pieceView(piece);
        return view && view->isMoving;
    });
}

void cgChessBoardScriptOrv::ShowMessage(const std::string& text) {
    if (!messageLabel) return;
    // The text also serves as state: showWhoseTurn and updateThinkingNote read an empty one as a
    // free line.
    messageLabel->text = text;
    messageLabel->gameObject().setActive(!text.empty());
}

// Null when that king has no live view, which the callers allow for.
cgChessPieceScriptOrv* cgChessBoardScriptOrv::GetKing(bool isWhite) const {
    for (cgChessPieceScript* piece : _livePieces) {
        if (piece->type == chess::pieceOf(isWhite, chess::Piece::King)) {
            return pieceView(piece);
        }
    }
    return nullptr;
}

int cgChessBoardScriptOrv::GetNumberOfPieces(bool white) const {
    return static_cast<int>(std::count_if(_livePieces.begin(), _livePieces.end(),
                                          [white](cgChessPieceScript* piece) { return piece->white() == white; }));
}

// The clip is named by a member pointer, so it comes from whichever set is in use at the moment.
// Without a set the result is null, which the kit's playSound ignores.
AudioClipRef cgChessBoardScriptOrv::setSound(AudioClipRef PiecesImageSet::*clip) const {
    return piecesImageSet ? piecesImageSet->*clip : nullptr;
}

// Runs whenever a position is put on the board (a new game, a take-back, a paste).
void cgChessBoardScriptOrv::placePieces() {
    // Animations have to stop before the kit hands the same views out again for other squares.
    abandonTurnInProgress();
    clearMarks();
    showMoves();  // a position without moves writes no list of its own
    cgChessBoardScript::placePieces();
    // Comes before uprightPieces, so that the captured views made here are straightened too.
    showCapturedPieces();
    uprightPieces();
    for (cgChessPieceScript* piece : _livePieces) {
        if (auto* view = pieceView(piece)) {
            // The turn goes on only through this callback: a view without it would finish its move
            // and NextMove would not follow.
            view->_onMovementComplete = [this](cgChessPieceScript* p) { _pieceMovementComplete(p); };
            // A view made just now has no sprites yet; one that stood among the captured
            // pieces comes back at its full size.
            if (piecesImageSet &&
                (view->imageSet != piecesImageSet || view->transform().localScale().x != piecesImageSet->scaling)) {
                view->SetSpriteSet(piecesImageSet);
            }
        }
    }
}

// A position put on the board with its history (a take-back, a paste, a resumed game) shows
// the pieces its moves captured beside the board, as the moves themselves would have.
void cgChessBoardScriptOrv::showCapturedPieces() {
    for (const chess::cgMovePtr& move : _abstractBoard->moves) {
        if (move->capturedType == 0) continue;
        auto* view = pieceView(makePieceView());
        // Without a usable template the later captures would fail in the same way.
        if (!view) return;
        view->SetType(static_cast<int>(move->capturedType));
        if (piecesImageSet) view->SetSpriteSet(piecesImageSet);
        // These views go straight to the captured ones without having been live, and false leaves
        // out the attack effect, since the capture is not happening now.
        _setDeadPiece(view, false);
    }
}

// A new position replaces the turn in progress: no piece may still finish a move of the
// position before, and no turn of it may still start.
void cgChessBoardScriptOrv::abandonTurnInProgress() {
    cancelInvoke("NextMove");
    // The cancelled call was the one that would have set this back, and without it playerCanMove
    // would stay false.
    isNextMoveDelayCompleted = true;
    deadPiece = nullptr;
    previousMove = nullptr;
    previousPiece = nullptr;
    isDragging = false;
    isMouseButtonDown = false;
    pressedSelectedAgain_ = false;
    pendingTouches_.clear();
    std::vector<cgChessPieceScriptOrv*> views;
    // Collected from the holder, because setBoardTo has already emptied _livePieces by the time
    // this runs.
    if (chessPieceHolder) chessPieceHolder->getComponentsInChildren(views, true);
    for (cgChessPieceScriptOrv* view : views) {
        if (view->isMoving) view->StopMoving();
    }
}

// The marks and the message of the position before mean nothing on the new one.
void cgChessBoardScriptOrv::clearMarks() {
    UnhighlightValidMoves();
    UnhighightKingInDanger();
    HideAllLastMovementHighlights();
    for (cgSquareScriptOrv* view : _squareViews) view->UnhighlightAsSelected();
    ShowMessage("");
}

// Replaces the kit's version as a whole: a captured view stays on its square until the mover
// arrives, and _pieceMovementComplete takes it away then.
void cgChessBoardScriptOrv::_makeMove(const chess::cgMovePtr& move) {
    rt::Log::debug(std::string("_makeMove START whiteTurnToMove=") + rt::Log::truth(whiteTurnToMove));
    ++movesMade;
    playSound(setSound(&PiecesImageSet::moveSound));
    _abstractBoard->move(move);
    _writeLog(move);

    const std::string to = squareName(move->to);
    const bool castling = dynamic_cast<const chess::cgCastlingMove*>(move.get()) != nullptr;
    // Looked up while the mover still stands on its old square, so the target can only give the
    // piece being captured.
    if (cgChessPieceScript* captured = _getPieceOn(to); captured && !castling) {
        deadPiece = pieceView(captured);
    }
    previousPiece = pieceView(_getPieceOn(squareName(move->from)));
    previousMove = move;
    // A piece dropped after a drag is already in place and is set down at once; a tapped or
    // computer move glides. This has to be worked out before whiteTurnToMove is refreshed: after a
    // human's move against the computer playerCanMove would turn false, and the dropped piece
    // would glide as well.
    const bool shouldTween = !playerCanMove() || !isDragging;
    whiteTurnToMove = _abstractBoard->whiteTurnToMove();

    cgSquareScript* destination = _getSquare(to);
    if (previousPiece && destination) {
        previousPiece->moveToSquare(destination, shouldTween);
    } else {
        rt::Log::error("_makeMove: no piece view or square view for the move to " + to);
    }
    if (highlightLastMove && destination) destination->highlightTemporarily(destination->recentMoveColor);
    // Saved before the turn is handed over, so leaving during the animation keeps the move.
    saveGame();
    rt::Log::debug("_makeMove DONE");
}

// Ends the turn in one of three ways: a plain move calls NextMove at once, a capture calls it
// after a delay, and castling waits until the rook has arrived as well.
void cgChessBoardScriptOrv::_pieceMovementComplete(cgChessPieceScript*) {
    rt::Log::debug("_pieceMovementComplete");
    const bool capture = deadPiece != nullptr;
    if (capture) _setDeadPiece(deadPiece, true);
    if (Mode == BoardMode::EngineVsEngine) UnhighightKingInDanger();
    ShowMessage("");
    // Castling comes through here twice. The king's arrival sends the rook off and gives true;
    // when the rook arrives, no piece is found on its old square any more, so the answer is false
    // and NextMove runs.
    const bool special = HandleSpecialMove();
    if (!capture && !special) NextMove();
    if (capture) {
        // Closes the input for the length of the delay; handOverTurn opens it again.
        isNextMoveDelayCompleted = false;
        // Leaves at most one NextMove pending.
        cancelInvoke("NextMove");
        invoke("NextMove", kCaptureDelaySeconds);
    }
}

void cgChessBoardScriptOrv::_setDeadPiece(cgChessPieceScriptOrv* piece, bool isFromMoving) {
    // Has to be tested before the kit's version adds the view to the list.
    const bool alreadyDead = std::find(_deadPieces.begin(), _deadPieces.end(), piece) != _deadPieces.end();
    // The effect needs the square the piece stood on, which the kit's version clears.
    if (!alreadyDead && isFromMoving) ShowAttackParticles(piece);
    cgChessBoardScript::_setDeadPiece(piece);
    arrangeCapturedPieces();
}

void cgChessBoardScriptOrv::arrangeCapturedPieces() {
    const bool wide = rt::Screen::landscape();
    // Recorded before the test for a layout, so that without one update does not call this again
    // every frame.
    arrangedCaptures_ = _deadPieces.size();
    arrangedWide_ = wide;
    if (!capturedPiecesLayout) return;
    const float size = (piecesImageSet ? piecesImageSet->scaling : 1) * capturedPiecesLayout->scale;
    int losses[2] = {0, 0};
    for (cgChessPieceScript* piece : _deadPieces) {
        const bool white = piece->white();
        // losses[1] counts White and losses[0] Black. The increment comes after the read, so the
        // first piece of a colour gets place 0 and the next one 1.
        piece->transform().setLocalPosition(capturedPiecesLayout->place(white, losses[white ? 1 : 0]++, wide));
        piece->transform().setLocalScale({size, size, 1});
    }
}

void cgChessBoardScriptOrv::_writeLog(const chess::cgMovePtr& move) {
    cgChessBoardScript::_writeLog(move);
    showMoves();
}

void cgChessBoardScriptOrv::showMoves() {
    if (orvLog && NotationType == chess::cgNotation::NotationType::Algebraic) {
        chess::cgBoard copy = _abstractBoard->duplicate();
        orvLog->text = "Moves:\n " + chess::cgNotation(copy).getLogFriendlyNotation();
    }
}

// --- Touch input

// The board's squares are this game's square views: the handles are kept typed,
// and the kit's list holds the same views in the same order.
void cgChessBoardScriptOrv::getSquares() {
    _squareViews.clear();
    if (chessSquareHolder) chessSquareHolder->getComponentsInChildren(_squareViews, true);
    _squares.assign(_squareViews.begin(), _squareViews.end());
    for (cgSquareScriptOrv* view : _squareViews) {
        view->SetCallbacks([this](cgSquareScriptOrv* s) { SquareDown(s); },
                           [this](cgSquareScriptOrv* s) { SquareUp(s); });
    }
}

cgSquareScriptOrv* cgChessBoardScriptOrv::squareView(const cgSquareScript* square) const {
    // The position found in one list is used as an index into the other, which holds only as long
    // as getSquares fills both together.
    const auto at = std::find(_squares.begin(), _squares.end(), square);
    return square && at != _squares.end() ? _squareViews[static_cast<size_t>(at - _squares.begin())] : nullptr;
}

// Every piece view the board makes is this game's (ChessPiecePrefab builds them).
cgChessPieceScriptOrv* cgChessBoardScriptOrv::pieceView(cgChessPieceScript* piece) {
    return dynamic_cast<cgChessPieceScriptOrv*>(piece);
}

// Touches count only on a human's turn, which excludes a running search.
bool cgChessBoardScriptOrv::inputGateOpen() const {
    if (uiEvents && (uiEvents->IsOptionsVisible() || uiEvents->IsMovesViewVisible())) return false;
    return playerCanMove();
}

// While the last move is still animating, a touch waits for its end instead of being lost.
bool cgChessBoardScriptOrv::waitingForAnimation() const {
    // True only for a wait that ends by itself. A finished game or a running search is not one, so
    // touches made then are not kept.
    if (isGameOver || shown(_gameOverScreen) || shown(preGameOverPopup) || engineSearching()) return false;
    return IsAnyPieceMoving() || !isNextMoveDelayCompleted;
}

void cgChessBoardScriptOrv::replayPendingTouches() {
    if (pendingTouches_.empty() || waitingForAnimation()) return;
    // Taken out before the loop: a replayed release can start a move, and the presses after it are
    // then queued afresh while this list is being walked.
    const std::vector<Touch> touches = std::exchange(pendingTouches_, {});
    // The queued touches are discarded if it is not the human's turn once the wait is over.
    if (!inputGateOpen()) return;
    for (const Touch& touch : touches) {
        if (touch.down) {
            SquareDown(touch.square);
        } else {
            SquareUp(touch.square);
        }
    }
}

void cgChessBoardScriptOrv::SquareDown(cgSquareScriptOrv* square) {
    rt::Log::debug("SquareDown " + square->uniqueName);
    // While this waits playerCanMove is false, so a queued press also stops at the gate below and
    // is not handled twice.
    if (waitingForAnimation()) pendingTouches_.push_back({true, square});
    if (!inputGateOpen()) return;
    if (cgChessPieceScript* piece = _getPieceOn(square->uniqueName)) _pieceDown(piece);
}

void cgChessBoardScriptOrv::_pieceDown(cgChessPieceScript* piece) {
    rt::Log::debug("_pieceDown on " + piece->gameObject().name() +
                  (_downPiece ? ", while _downPiece is currently " + _downPiece->gameObject().name()
                              : std::string(", while _downPiece is currently NULL")));
    if (!inputGateOpen()) return;
    const bool white = _abstractBoard->whiteTurnToMove();
    // With a piece selected, pressing one of the other colour is an attempt to capture it and
    // counts as a release on its square.
    if (_downPiece && piece->white() != _downPiece->white()) {
        if (auto* square = squareView(piece->square)) SquareUp(square);
        rt::Log::debug("_pieceDown DONE path 1");
        return;
    }
    if (_downPiece && isCastlingRookOfSelectedKing(piece, white)) {
        rt::Log::debug("_pieceDown DONE path castling");
        return;
    }
    if (piece == _downPiece) {
        // The release decides: on its own square it lets the piece go, after a drag it drops it.
        pressedSelectedAgain_ = true;
        isMouseButtonDown = true;
        const rt::Vec2 pointer = rt::Input::pointerPosition();
        mouseButtonDownPos = {pointer.x, pointer.y, 0};
        rt::Log::debug("_pieceDown DONE path 3");
        return;
    }
    // Another piece of the same colour takes over the selection, so the old marks go before the
    // new ones are set.
    if (_downPiece) clearSelection();
    if (piece->white() != white) {
        rt::Log::debug("_pieceDown DONE path 2");
        return;
    }
    // The kit's version colours the target squares and sets _downPiece, which the drag and the
    // release work on.
    cgChessBoardScript::_pieceDown(piece);
    markKingCastlingTargets(piece);
    HideAllLastMovementHighlights();
    if (auto* square = squareView(piece->square)) square->HighlightAsSelected();
    playSound(setSound(&PiecesImageSet::pickPieceSound));
    isMouseButtonDown = true;
    const rt::Vec2 pointer = rt::Input::pointerPosition();
    // The start point of a possible drag, from which dragSelectedPiece measures how far the
    // pointer has gone.
    mouseButtonDownPos = {pointer.x, pointer.y, 0};
    rt::Log::debug("_pieceDown DONE path 3");
}

// With the king selected, a press on one of its castling rooks keeps the king selected: the
// release on the rook's square castles.
bool cgChessBoardScriptOrv::isCastlingRookOfSelectedKing(cgChessPieceScript* piece, bool white) {
    const std::string pieceSquare = piece->square ? piece->square->uniqueName : std::string();
    // Goes through all castling moves, since the king may have one with either rook.
    for (const chess::cgMovePtr& move : _abstractBoard->findLegalMoves(white)) {
        const auto* castling = dynamic_cast<const chess::cgCastlingMove*>(move.get());
        if (!castling) continue;
        cgChessPieceScript* rook = _getPieceOn(squareName(castling->secondFrom));
        rt::Log::debug("castling move found on target square " + squareName(castling->to) +
                      " while piece.square.uniqueName is" + pieceSquare +
                      " piece2=" + (rook ? rook->gameObject().name() : std::string("NULL")));
        if (rook == piece && _downPiece == GetKing(white)) {
            rt::Log::debug("castling move is valid");
            return true;
        }
    }
    return false;
}

void cgChessBoardScriptOrv::clearSelection() {
    UnhighlightValidMoves();
    if (_downPiece) {
        if (auto* square = squareView(_downPiece->square)) square->UnhighlightAsSelected();
    }
    _downPiece = nullptr;
}

// A king castles by its two-square step too, so its destination is a target beside the rook.
void cgChessBoardScriptOrv::markKingCastlingTargets(cgChessPieceScript* piece) {
    if (!highlightLegalMoves || !playerCanMove() || !piece->square) return;
    for (const chess::cgMovePtr& move : _abstractBoard->findStrictLegalMoves(_abstractBoard->whiteTurnToMove())) {
        if (!dynamic_cast<const chess::cgCastlingMove*>(move.get())) continue;
        if (squareName(move->from) != piece->square->uniqueName) continue;
        // For White's short castling this adds g1 to the h1 that the kit has marked.
        if (cgSquareScript* target = _getSquare(squareName(move->to))) target->changeColor(target->legalMoveToColor);
    }
}

void cgChessBoardScriptOrv::_pieceUp(cgChessPieceScript* piece) {
    if (auto* square = squareView(piece->square)) SquareUp(square);
}

void cgChessBoardScriptOrv::SquareUp(cgSquareScriptOrv* square) {
    // A release is queued only behind a queued press, so a replay never begins with a release.
    if (waitingForAnimation() && !pendingTouches_.empty()) pendingTouches_.push_back({false, square});
    if (!inputGateOpen()) return;
    rt::Log::debug("SquareUp " + square->uniqueName);
    cgSquareScriptOrv* target = square;
    // After a drag the square nearest to the piece counts, not the one that reported the release.
    if (isDragging && _downPiece) target = _findSquareAt(_downPiece->transform().position());
    // The first tap on a piece leaves pressedSelectedAgain_ false, so its release goes to
    // MoveDownPiece, which keeps the selection; only a press on a piece already selected makes the
    // release let it go.
    const bool secondTap = pressedSelectedAgain_ && !isDragging && _downPiece && target == _downPiece->square;
    pressedSelectedAgain_ = false;
    if (secondTap) {
        // Tapping the selected piece again lets it go.
        MoveBackToBeforeDraggingSquare();
        clearSelection();
    } else if (target) {
        MoveDownPiece(target);
    }
    isDragging = false;
}

void cgChessBoardScriptOrv::MoveDownPiece(cgSquareScriptOrv* square) {
    if (!inputGateOpen() || !_downPiece) return;
    rt::Log::debug("MoveDownPiece _downPiece=" + _downPiece->gameObject().name());
    rt::Log::debug("MoveDownPiece =" + square->uniqueName);
    if (square == _downPiece->square) {
        MoveBackToBeforeDraggingSquare();
        return;
    }
    // Remembered now, because MoveBackToBeforeDraggingSquare clears isDragging before the value is
    // needed.
    const bool dropped = isDragging;
    const std::string from = _downPiece->square ? _downPiece->square->uniqueName : std::string();
    chess::cgMovePtr match;
    for (const chess::cgMovePtr& move : _abstractBoard->findLegalMoves(_abstractBoard->whiteTurnToMove())) {
        if (squareName(move->from) != from) continue;
        const auto* castling = dynamic_cast<const chess::cgCastlingMove*>(move.get());
        const bool onTarget = squareName(move->to) == square->uniqueName;
        // A castling move fits both the king's target and the rook's square, g1 and h1 for White's
        // short castling; other moves fit their target alone.
        if (castling ? onTarget || squareName(castling->secondFrom) == square->uniqueName : onTarget) match = move;
    }
    // The list may still contain moves that verifyLegality refuses, so the match is tested once
    // more before it is played.
    if (!match || !_abstractBoard->verifyLegality(match)) {
        MoveBackToBeforeDraggingSquare();
        // A tap on an empty square that is no target lets the piece go; a drop keeps it.
        if (!dropped && !_getPieceOn(square->uniqueName)) clearSelection();
        return;
    }
    // The old marks go first, so that the colour _makeMove gives the target square is not reset
    // with them.
    UnhighlightValidMoves();
    UnhighightKingInDanger();
    _makeMove(match);
    _downPiece = nullptr;
}

void cgChessBoardScriptOrv::MoveBackToBeforeDraggingSquare() {
    rt::Log::debug(std::string("MoveBackToBeforeDraggingSquare playerCanMove=") + rt::Log::truth(playerCanMove()));
    if (auto* view = pieceView(_downPiece)) {
        view->moveBackToBeforeDraggingSquare();
        isDragging = false;
    }
    ShowMessage("");
    showWhoseTurn();  // whose turn it is stays on the line while a piece is selected
}

void cgChessBoardScriptOrv::dragSelectedPiece() {
    // Read from the pointer itself, so a press also ends when no square has reported the release.
    if (!rt::Input::pointerHeld()) isMouseButtonDown = false;
    if (!_downPiece || !isMouseButtonDown || !inputGateOpen()) return;
    rt::Camera* camera = rt::Camera::main();
    if (!camera) return;
    const rt::Vec2 pointer = rt::Input::pointerPosition();
    std::optional<rt::RaycastHit> hit = rt::Physics::raycast(camera->screenPointToRay(pointer), kDragReach);
    if (!hit) return;
    const rt::Vec3 pointerPos{pointer.x, pointer.y, 0};
    // Up to the threshold the press still counts as a tap. Once a drag has begun the distance is
    // no longer tested, so the piece can be brought back close to where it started.
    if (!isDragging && rt::Vec3::distance(pointerPos, mouseButtonDownPos) <= kDragThresholdPixels) return;
    isDragging = true;
    _downPiece->transform().setPosition(hit->point);
}

// There is no limit on the distance, so a piece dropped beside the board goes to the closest
// square. Null only when there are no square views.
cgSquareScriptOrv* cgChessBoardScriptOrv::_findSquareAt(rt::Vec3 position) const {
    cgSquareScriptOrv* nearest = nullptr;
    float best = 0;
    for (cgSquareScriptOrv* view : _squareViews) {
        const float distance = rt::Vec3::distance(position, view->transform().position());
        if (!nearest || distance < best) {
            nearest = view;
            best = distance;
        }
    }
    return nearest;
}

bool cgChessBoardScriptOrv::HandleSpecialMove() {
    if (!previousMove) return false;
    if (previousMove->queened) {
        ShowMessage("Promotion");
        // The board has made the move already, so the promoted piece stands on the target square
        // and its sign gives the colour.
        const bool white = _abstractBoard->squares[previousMove->to] > 0;
        if (previousPiece) {
            previousPiece->SetType(white ? cgChessPieceScript::WhiteQueen : cgChessPieceScript::BlackQueen);
        }
    }
    if (const auto* castling = dynamic_cast<const chess::cgCastlingMove*>(previousMove.get())) {
        ShowMessage("Castling");
        cgChessPieceScript* rook = _getPieceOn(squareName(castling->secondFrom));
        cgSquareScript* rookTo = _getSquare(squareName(castling->secondTo));
        if (rook && rookTo) {
            rook->moveToSquare(rookTo, true);
            return true;
        }
    }
    if (const auto* enPassant = dynamic_cast<const chess::cgEnPassantMove*>(previousMove.get())) {
        ShowMessage("En Passant");
        // The target square of such a capture is empty, so _makeMove found no piece to take. The
        // victim is only flagged here, and retireDeadPieces moves it to the captured pieces
        // without the capture delay.
        if (cgChessPieceScript* victim = _getPieceOn(squareName(enPassant->attackingSquare))) victim->dead = true;
    }
    return false;
}

// --- Engine results

chess::cgMoveList cgChessBoardScriptOrv::_findAllMovesNear(const chess::cgMoveList& moves, int spill) const {
    return EngineMoveChoice::findAllMovesNear(moves, spill);
}

void cgChessBoardScriptOrv::_engineCallback(chess::cgMoveList& moves) {
    rt::Log::debug("_engineCallback moves.count=" + std::to_string(moves.size()));
    if (moves.empty() || isGameOver) return;
    if (!playerCanMove()) {
        // The first move decides only about the sound here; which move is played is chosen further
        // down.
        if (_abstractBoard->verifyLegality(moves.front())) {
            if (Mode != BoardMode::EngineVsEngine) playSound(setSound(&PiecesImageSet::computerDoneThinkingSound));
        } else {
            rt::Log::debug("_engineCallback _abstractBoard.verifyLegality FAILED");
        }
    }
    // If a human may move at this point, the result is not for the computer's turn and nothing is
    // played.
    if (playerCanMove()) {
        rt::Log::debug("_engineCallback DONE");
        return;
    }
    const chess::cgSimpleMove& best = *moves.front();
    // A positive code on the starting square is a white piece; if Black is to move, the whole list
    // answers for the wrong side.
    if (best.from < _abstractBoard->squares.size() && _abstractBoard->squares[best.from] != 0 &&
        (_abstractBoard->squares[best.from] > 0) != _abstractBoard->whiteTurnToMove()) {
        rt::Log::warning("_engineCallback: the moves are for the side not to move; dropped");
        return;
    }
    rt::Log::debug("_engineCallback 1a");
    size_t chosen = 0;
    if (Mode == BoardMode::EngineVsEngine && _engine) {
        chosen = moveChoice.handicapChoice(
            moves, EngineMoveChoice::Handicap{GetNumberOfPieces(true), GetNumberOfPieces(false),
                                              _abstractBoard->whiteTurnToMove(), engineVsEngineWhiteIsTaggedToWin,
                                              _engine->searchDepthWeak, _engine->searchDepthStrong,
                                              _engine->searchDepthEndGame});
    }
    // Comes after the handicap choice and replaces it during the early half-moves.
    if (_abstractBoard->moves.size() <= EngineMoveChoice::kEarlyHalfMoves && randomizeEarlyEngineMoves) {
        chosen = moveChoice.earlyChoice(moves, Mode == BoardMode::EngineVsEngine);
    }
    const chess::cgMovePtr move = moves[chosen];
    if (_abstractBoard->verifyLegality(move)) {
        rt::Log::debug("_engineCallback 1c");
        _makeMove(move);
    } else {
        rt::Log::debug("_engineCallback 1d");
        // Each further call has one move fewer, so this ends with a legal move or an empty list.
        // Of three moves with only the last one legal, at most two are thrown out before it is
        // played.
        moves.erase(moves.begin() + static_cast<long>(chosen));
        if (moves.empty()) {
            rt::Log::debug("_engineCallback 1d2");
            _checkGameOver();
        } else {
            rt::Log::debug("_engineCallback 1d1");
            _engineCallback(moves);
        }
    }
    rt::Log::debug("_engineCallback DONE");
}

// --- Game over

void cgChessBoardScriptOrv::_checkGameOver() {
    // The turn has passed on by now, so whiteTurnToMove names the side that lost its king: if it
    // is White, the call is _gameOver(false, true), and a human with Black has won.
    if (deadPiece && chess::kindOf(deadPiece->type) == chess::Piece::King) {
        _gameOver(!whiteTurnToMove, whiteTurnToMove);
        const bool humanWon = (_humanPlayerIsBlack() && whiteTurnToMove) || (_humanPlayerIsWhite() && !whiteTurnToMove);
        playSound(setSound(humanWon ? &PiecesImageSet::winSound : &PiecesImageSet::loseSound));
        return;
    }
    cgChessBoardScript::_checkGameOver();
}

void cgChessBoardScriptOrv::_gameOver(bool whiteWins, bool blackWins) {
    rt::Log::debug(std::string("_gameOver isGameOver=") + rt::Log::truth(isGameOver) + " whiteWins = " + rt::Log::truth(whiteWins) +
                  " blackWins=" + rt::Log::truth(blackWins));
    // The first announcement counts; a second one would record the same game again.
    if (isGameOver) return;
    if (!whiteWins && !blackWins) HighlightStalemate();
    playSound(kingCapturedSound);
    isGameOver = true;

    SavedGameFile::remove();  // a finished game is not resumed
    const int level = difficultyLevel_;
    // Both counts are read before recordResult adds this game, which is why the screen below gets
    // them raised by hand: 4 plays are shown as 5, and the wins go up only if the human won.
    const int wins = LevelManager::GetNumberOfWins(level);
    const int plays = LevelManager::GetNumberOfPlays(level);
    // drawText_ gives the kind of draw, which endIfDrawn has set just for this call.
    const GameOutcome outcome = GameOutcome::of(Mode, whiteWins, blackWins, drawText_);
    recordResult(outcome, level);
    showWinnerImage(whiteWins, blackWins, outcome.showWinnerImage);

    setShown(preGameOverPopup, true);
    if (preGameOverPopupText) preGameOverPopupText->text = outcome.text;
    setShown(menuButton, false);
    if (DEBUG) invoke("StartNewGame", kDebugRestartSeconds);
    if (auto* screen = _gameOverScreen ? _gameOverScreen->getComponent<cgGameOverScriptOrv>() : nullptr) {
        screen->initialize(
            outcome.text, [this] { ResetBoard(); }, [this] { MainMenu(); }, level, plays + 1,
            outcome.humanWon ? wins + 1 : wins);
    }
}

void cgChessBoardScriptOrv::recordResult(const GameOutcome& outcome, int level) {
    // Returns before the play is counted, so a game that is not recorded leaves the statistics as
    // they were.
    if (outcome.record == GameOutcome::Record::Nothing) return;
    LevelManager::AddNumberOfGamesPlayed(level);
    switch (outcome.record) {
        case GameOutcome::Record::Win: LevelManager::AddWinningGame(level); break;
        case GameOutcome::Record::Loss: LevelManager::AddLosingGame(level); break;
        case GameOutcome::Record::Tie: LevelManager::AddTiedGame(level); break;
        default: break;
    }
}

void cgChessBoardScriptOrv::showWinnerImage(bool whiteWins, bool blackWins, bool show) {
    if (!preGameWinWinnerImage) return;
    // Emptied first, so a draw or a missing king does not show the winner of an earlier game.
    preGameWinWinnerImage->sprite = rt::Sprite{};
    preGameWinWinnerImage->gameObject().setActive(false);
    if (!whiteWins && !blackWins) return;
    // A draw has returned already, so whiteWins being false means that Black's king is wanted.
    cgChessPieceScriptOrv* king = GetKing(whiteWins);
    const rt::Sprite* sprite = king ? king->GetSprite() : nullptr;
    if (!sprite) return;
    preGameWinWinnerImage->sprite = *sprite;
    preGameWinWinnerImage->gameObject().setActive(show);
}

void cgChessBoardScriptOrv::ShowPreGameOverPopup() {}

void cgChessBoardScriptOrv::ShowGameOverScreen() {
    // Only games between a human and the computer get the screen with its level and counts; the
    // other two modes go back to the main menu.
    if (Mode == BoardMode::EngineVsEngine || Mode == BoardMode::PlayerVsPlayer) {
        if (uiEvents) uiEvents->GotoMainMenu();
        return;
    }
    if (uiEvents) uiEvents->HideMovesView();
    setShown(preGameOverPopup, false);
    setShown(_gameOverScreen, true);
    playSound(winGameSound);
}

void cgChessBoardScriptOrv::StartNewGame() {
    if (Mode == BoardMode::EngineVsEngine && uiEvents) uiEvents->ResetTheGame();
}

// A dialog or the web view takes the key first; then the game-over screen, the moves view and
// the options dialog, in that order.
void cgChessBoardScriptOrv::handleBackKey() {
    if (BackKeyRouter::toTopmostModal()) return;
    if (shown(_gameOverScreen)) {
        MainMenu();
    } else if (uiEvents && uiEvents->IsMovesViewVisible()) {
        uiEvents->HideMovesView();
    } else if (uiEvents) {
        uiEvents->ToggleOptionsDialog();
    }
}

// --- Highlights

cgSquareScriptOrv* cgChessBoardScriptOrv::GetSquareAtRowAndColumn(int row, int col) const {
    for (cgSquareScriptOrv* view : _squareViews) {
        if (view->rowNumber == row && view->colNumber == col) return view;
    }
    return nullptr;
}

void cgChessBoardScriptOrv::UnhighlightValidMoves() {
    if (!highlightLastMove) return;
    for (cgSquareScript* square : _squares) square->changeColor(square->startColor);
}

void cgChessBoardScriptOrv::HideAllLastMovementHighlights() {
    for (cgSquareScriptOrv* view : _squareViews) view->StopTemporaryHighlight();
}

void cgChessBoardScriptOrv::UnhighightKingInDanger() {
    if (!highlightLastMove) return;
    for (cgSquareScriptOrv* view : _squareViews) view->UnhighlightAsCheck();
}

// Asks which moves the side not to move would have: one that ends on the king's square is a check.
// Every such attacker is marked, so a double check shows two paths.
void cgChessBoardScriptOrv::HighlightKingInDanger() {
    const bool white = _abstractBoard->whiteTurnToMove();
    const chess::cgMoveList moves = _abstractBoard->findLegalMoves(!white);
    rt::Log::debug("HighlightKingInDanger moves=" + std::to_string(moves.size()));
    currentKingPiece = GetKing(white);
    if (!currentKingPiece || !currentKingPiece->square) return;
    const std::string kingSquare = currentKingPiece->square->uniqueName;
    for (const chess::cgMovePtr& move : moves) {
        if (move->to >= _abstractBoard->squares.size() || squareName(move->to) != kingSquare) continue;
        markPath(move->from, move->to);
        playSound(setSound(&PiecesImageSet::checkSound));
        ShowMessage("KING IN DANGER");
    }
}

// Marks the squares from an attacker to its target: a knight along its rank to the target's
// file, then along that file; any other piece along its line.
void cgChessBoardScriptOrv::markPath(std::uint8_t from, std::uint8_t to) {
    auto* start = squareView(_getSquare(squareName(from)));
    auto* end = squareView(_getSquare(squareName(to)));
    if (!start || !end) return;
    auto mark = [this](int r, int c) {
        if (cgSquareScriptOrv* square = GetSquareAtRowAndColumn(r, c)) square->HighlightAsCheck();
    };
    int r = start->rowNumber;
    int c = start->colNumber;
    const int r2 = end->rowNumber;
    const int c2 = end->colNumber;
    // A knight going from row 1, column 2 to row 3, column 3 marks (1,2) in the first loop, (1,3)
    // and (2,3) in the second, and (3,3) at the end.
    if (chess::kindOf(_abstractBoard->squares[from]) == chess::Piece::Knight) {
        for (; c != c2; c += sign(c2 - c)) mark(r, c);
        for (; r != r2; r += sign(r2 - r)) mark(r, c2);
    } else {
        // Both axes move together until each has arrived: from (1,1) to (4,4) the loop marks
        // (1,1), (2,2) and (3,3), and the last call marks the target.
        while (r != r2 || c != c2) {
            mark(r, c);
            r += sign(r2 - r);
            c += sign(c2 - c);
        }
    }
    mark(r2, c2);
}

std::vector<cgSquareScriptOrv*> cgChessBoardScriptOrv::GetSquaresAroundKing(bool white) const {
    std::vector<cgSquareScriptOrv*> around;
    cgChessPieceScriptOrv* king = GetKing(white);
    auto* square = king ? squareView(king->square) : nullptr;
    if (!square) return around;
    const int r = square->rowNumber;
    const int c = square->colNumber;
    const int neighbours[8][2] = {{r, c - 1}, {r - 1, c - 1}, {r + 1, c - 1}, {r, c + 1},
                                  {r - 1, c + 1}, {r + 1, c + 1}, {r - 1, c}, {r + 1, c}};
    // Squares beyond the edge are left out, so a king in the corner yields three.
    for (const auto& n : neighbours) {
        if (cgSquareScriptOrv* s = GetSquareAtRowAndColumn(n[0], n[1])) around.push_back(s);
    }
    return around;
}

// Shows why the king cannot move: the squares around it are marked, along with the path of each
// opposing move that reaches an empty one of them.
void cgChessBoardScriptOrv::HighlightStalemate() {
    rt::Log::debug("HighlightStalemate");
    // The marks are only decoration; an exception is logged here so that _gameOver can still
    // finish.
    try {
        const bool white = _abstractBoard->whiteTurnToMove();
        const chess::cgMoveList moves = _abstractBoard->findLegalMoves(white);
        rt::Log::debug("HighlightStalemate moves=" + movesText(moves));
        rt::Log::debug("HighlightStalemate moves.Count=" + std::to_string(moves.size()));
        chess::cgMoveList opponentMoves = _abstractBoard->findLegalMoves(!white);
        rt::Log::debug("HighlightStalemate opponentMoves=" + movesText(opponentMoves));
        // A target off the board has no square to mark.
        std::erase_if(opponentMoves, [this](const chess::cgMovePtr& m) {
            return m->to >= _abstractBoard->squares.size();
        });
        if (opponentMoves.empty()) return;
        const std::vector<cgSquareScriptOrv*> around = GetSquaresAroundKing(white);
        for (const chess::cgMovePtr& move : opponentMoves) {
            const std::string attacker = cgChessPieceScript::typeName(_abstractBoard->squares[move->from]);
            for (cgSquareScriptOrv* square : around) {
                square->HighlightAsCheck();
                rt::Log::debug("HighlightStalemate opponentPiece=" + attacker);
                // Only empty squares get a path, since a square holding a piece is not free for
                // the king in the same way.
                if (squareName(move->to) != square->uniqueName || _getPieceOn(square->uniqueName)) continue;
                rt::Log::debug("HighlightStalemate targetSquare=" + square->uniqueName + " will be attacked by " +
                              attacker);
                markPath(move->from, move->to);
                playSound(setSound(&PiecesImageSet::checkSound));
            }
        }
    } catch (const std::exception& e) {
        rt::Log::error(std::string("HighlightStalemateexception ") + e.what());
    }
}

std::string cgChessBoardScriptOrv::movesText(const chess::cgMoveList& moves) const {
    std::string text;
    for (const chess::cgMovePtr& move : moves) {
        if (!text.empty()) text += " ";
        text += squareName(move->from) + "-" + squareName(move->to);
    }
    return text;
}

void cgChessBoardScriptOrv::ShowAttackParticles(cgChessPieceScriptOrv* piece) {
    if (!attackParticles) return;
    playSound(setSound(&PiecesImageSet::attackSound));
    // The square's position is preferred, as it is where the capture takes place; a view without a
    // square uses its own.
    const rt::Vec3 place = piece->square ? piece->square->transform().position() : piece->transform().position();
    attackParticles->transform().setPosition(place);
    attackParticles->gameObject().setActive(true);
    attackParticles->emissionEnabled = true;
    attackParticles->play();
    const rt::Sprite* sprite = piece->GetSprite();
    // The effect carries the picture of the captured piece.
    if (attackParticleSpriteRendererTarget && sprite) attackParticleSpriteRendererTarget->sprite = *sprite;
}

void cgChessBoardScriptOrv::HideAttackParticles() {
    if (!attackParticles) return;
    attackParticles->stop();
    attackParticles->emissionEnabled = false;
    attackParticles->gameObject().setActive(false);
}

// --- Look

void cgChessBoardScriptOrv::ShouldShowBorder(bool shouldShow) {
    shouldShowBorder = shouldShow;
    setShown(borderSpriteContainer, shouldShow);
    // The room for the squares depends on the border, so the fit is worked out again.
    if (auto* fit = gameObject().getComponent<cgFitToScreen>()) fit->AdjustPositions(shouldShowBorder);
    // Stored on every call, so applying the stored value at start-up writes the same value back.
    rt::PreferenceStore::instance().setInt(kShowBorderKey, shouldShow ? 1 : 0);
}

void cgChessBoardScriptOrv::SwapPiecesImageSet(PiecesImageSet* imageSet) {
    piecesImageSet = imageSet;
    // Without a set the views keep the sprites they have.
    if (!imageSet) return;
    std::vector<cgChessPieceScriptOrv*> views;
    gameObject().getComponentsInChildren(views);
    for (cgChessPieceScriptOrv* view : views) view->SetSpriteSet(imageSet);
    // The size of the captured pieces is derived from the set's scaling, so they are laid out
    // again.
    arrangeCapturedPieces();
}

void cgChessBoardScriptOrv::SwapBoardImageSet(BoardImageSet* imageSet) {
    getSquares();
    boardImageSet = imageSet;
    // The fit at the end then starts from an unscaled board and not from the result of an earlier
    // fit.
    transform().setLocalScale({1, 1, 1});
    if (imageSet) {
        const std::vector<const rt::Sprite*>& sprites = imageSet->sprites;
        for (cgSquareScriptOrv* view : _squareViews) {
            // With three or more sprites each square has its own: row 2, column 3 takes index 1 *
            // 8 + 2 = 10. With fewer, the sprites alternate like the colours of the board: (2 + 3)
            // % 2 = 1.
            const size_t index = sprites.size() >= 3
                                     ? static_cast<size_t>((view->rowNumber - 1) * 8 + (view->colNumber - 1))
                                     : static_cast<size_t>((view->rowNumber + view->colNumber) % 2);
            // A set with fewer sprites than squares leaves the rest as they are.
            if (index < sprites.size()) view->SetSprite(sprites[index]);
        }
    }
    if (auto* fit = gameObject().getComponent<cgFitToScreen>()) fit->AdjustPositions(shouldShowBorder);
}

}  // namespace game
