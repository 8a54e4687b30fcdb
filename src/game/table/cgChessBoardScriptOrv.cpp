#include "game/table/cgChessBoardScriptOrv.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "game/menus/BoardImageSet.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/PiecesImageSet.h"
#include "game/table/GameOutcome.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgEngineOrv.h"
#include "game/table/cgFitToScreen.h"
#include "game/table/cgGameOverScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/ParticleSystem.h"
#include "runtime/gfx/Physics.h"
#include "runtime/gfx/Text.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

const char* truth(bool value) { return value ? "True" : "False"; }

constexpr const char* kShowBorderKey = "showBorder";
constexpr int kKing = 6;
constexpr int kKnight = 3;

int sign(int v) { return (v > 0) - (v < 0); }

void setShown(rt::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

bool shown(const rt::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

cgChessBoardScriptOrv::cgChessBoardScriptOrv() {
    on("NextMove", [this] { NextMove(); });
    on("ShowGameOverScreen", [this] { ShowGameOverScreen(); });
    on("StartNewGame", [this] { StartNewGame(); });
}

// --- Creation and frames

void cgChessBoardScriptOrv::awake() {
    HideAttackParticles();
    Mode = ChessLevelManager::GetBoardMode();
    if (PiecesImageSet* chosen = ChessLevelManager::selectedPiecesImageSet.get()) piecesImageSet = chosen;
    if (BoardImageSet* chosen = ChessLevelManager::selectedBoardImageSet.get()) boardImageSet = chosen;
    cgChessBoardScript::awake();
    ShouldShowBorder(rt::PreferenceStore::instance().getInt(kShowBorderKey, 1) == 1);
    SwapPiecesImageSet(piecesImageSet);
    SwapBoardImageSet(boardImageSet);
}

void cgChessBoardScriptOrv::update() {
    if (rt::Input::keyDown(rt::Key::Back) && shown(_gameOverScreen)) MainMenu();
    kitUpdate();
    // The kit retires an en passant capture in its frame; the screen may have turned.
    if (_deadPieces.size() != arrangedCaptures_ || rt::Screen::landscape() != arrangedWide_) arrangeCapturedPieces();
    dragSelectedPiece();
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

    const BoardMode playedMode = mode == BoardMode::Undefined ? Mode : mode;
    const int level = ChessLevelManager::GetDifficultyLevel();
    rt::Log::debug("StartGame mode=" + std::string(boardModeName(playedMode)) +
                  " difficultyLevel=" + std::to_string(level));
    cancelInvoke("ShowGameOverScreen");

    if (!_engine) _engine = gameObject().getComponent<chess::cgEngine>();
    if (auto* engine = dynamic_cast<cgEngineOrv*>(_engine)) engine->TurnOffEngineMoveIndicator();
    const size_t index = difficultyIndex(level);
    searchDepthWeak = _weakDepthDifficulties[index];
    searchDepthStrong = _strongDepthDifficulties[index];
    if (playedMode == BoardMode::EngineVsEngine) {
        engineVsEngineWhiteIsTaggedToWin = moveChoice.percent() > 50;
        searchDepthWeak = static_cast<std::uint8_t>(moveChoice.uniform(0, 2));
        searchDepthStrong = 1;
        if (_engine) _engine->searchDepthEndGame = 2;
    }
    if (_engine) {
        _engine->searchDepthWeak = searchDepthWeak;
        _engine->searchDepthStrong = searchDepthStrong;
    }

    const bool asked = startKit(std::move(customBoard), mode);
    if (!asked && _engine) _engine->finished = true;
    if (Mode == BoardMode::PlayerVsEngine && whiteTurnToMove) ShowMessage("Your Turn");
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

bool cgChessBoardScriptOrv::playerCanMove() const {
    if (isGameOver || !isNextMoveDelayCompleted || engineSearching() || IsAnyPieceMoving()) return false;
    if (shown(_gameOverScreen) || shown(preGameOverPopup)) return false;
    return kitPlayerCanMove();
}

void cgChessBoardScriptOrv::NextMove() {
    rt::Log::debug("NextMove");
    UnhighightKingInDanger();
    HighlightKingInDanger();
    _checkGameOver();
    deadPiece = nullptr;
    isNextMoveDelayCompleted = true;
    rt::Log::debug(std::string("NextMove isGameOver=") + truth(isGameOver));
    if (isGameOver) return;

    const bool white = _abstractBoard->whiteTurnToMove();
    if (Mode == BoardMode::PlayerVsEngine || Mode == BoardMode::EngineVsPlayer) {
        if (playerCanMove() && (white ? _humanPlayerIsWhite() : _humanPlayerIsBlack())) ShowMessage("Your Turn");
    } else if (Mode == BoardMode::EngineVsEngine) {
        UnhighlightValidMoves();
    }
    if (shown(_gameOverScreen) || shown(preGameOverPopup)) return;
    playSound(setSound(&PiecesImageSet::dropPieceSound));

    auto askEngine = [this](bool asWhite) {
        MakeEngineMove(std::make_shared<chess::cgBoard>(_abstractBoard->duplicate()), asWhite,
                       [this](chess::cgMoveList& moves) { _engineCallback(moves); });
    };
    if (Mode == BoardMode::EngineVsEngine) {
        askEngine(white);
    } else if (Mode == BoardMode::EngineVsPlayer || Mode == BoardMode::PlayerVsEngine) {
        if (playerCanMove()) {
            playSound(setSound(&PiecesImageSet::computerDoneMovingSound));
            return;
        }
        askEngine(Mode == BoardMode::EngineVsPlayer);
    }
}

bool cgChessBoardScriptOrv::IsAnyPieceMoving() const {
    return std::any_of(_livePieces.begin(), _livePieces.end(), [](cgChessPieceScript* piece) {
        auto* view = dynamic_cast<cgChessPieceScriptOrv*>(piece);
        return view && view->isMoving;
    });
}

void cgChessBoardScriptOrv::ShowMessage(const std::string& text) {
    if (!messageLabel) return;
    messageLabel->text = text;
    messageLabel->gameObject().setActive(!text.empty());
}

cgChessPieceScriptOrv* cgChessBoardScriptOrv::GetKing(bool isWhite) const {
    for (cgChessPieceScript* piece : _livePieces) {
        if (piece->type == (isWhite ? kKing : -kKing)) return dynamic_cast<cgChessPieceScriptOrv*>(piece);
    }
    return nullptr;
}

int cgChessBoardScriptOrv::GetNumberOfPieces(bool white) const {
    return static_cast<int>(std::count_if(_livePieces.begin(), _livePieces.end(),
                                          [white](cgChessPieceScript* piece) { return piece->white() == white; }));
}

AudioClipRef cgChessBoardScriptOrv::setSound(AudioClipRef PiecesImageSet::*clip) const {
    return piecesImageSet ? piecesImageSet->*clip : nullptr;
}

// Runs whenever a position is put on the board (a new game, a take-back, a paste).
void cgChessBoardScriptOrv::placePieces() {
    clearMarks();
    showMoves();  // a position without moves writes no list of its own
    cgChessBoardScript::placePieces();
    for (cgChessPieceScript* piece : _livePieces) {
        if (auto* view = dynamic_cast<cgChessPieceScriptOrv*>(piece)) {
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

// The marks and the message of the position before mean nothing on the new one.
void cgChessBoardScriptOrv::clearMarks() {
    UnhighlightValidMoves();
    UnhighightKingInDanger();
    HideAllLastMovementHighlights();
    for (cgSquareScript* square : _squares) {
        if (auto* view = dynamic_cast<cgSquareScriptOrv*>(square)) view->UnhighlightAsSelected();
    }
    ShowMessage("");
}

void cgChessBoardScriptOrv::_makeMove(const chess::cgMovePtr& move) {
    rt::Log::debug(std::string("_makeMove START whiteTurnToMove=") + truth(whiteTurnToMove));
    ++movesMade;
    playSound(setSound(&PiecesImageSet::moveSound));
    _abstractBoard->move(move);
    _writeLog(move);

    const std::string to = squareName(move->to);
    const bool castling = dynamic_cast<const chess::cgCastlingMove*>(move.get()) != nullptr;
    if (cgChessPieceScript* captured = _getPieceOn(to); captured && !castling) {
        deadPiece = dynamic_cast<cgChessPieceScriptOrv*>(captured);
    }
    previousPiece = dynamic_cast<cgChessPieceScriptOrv*>(_getPieceOn(squareName(move->from)));
    previousMove = move;
    const bool shouldTween = !playerCanMove() || !isDragging;
    whiteTurnToMove = _abstractBoard->whiteTurnToMove();

    cgSquareScript* destination = _getSquare(to);
    if (previousPiece && destination) {
        previousPiece->moveToSquare(destination, shouldTween);
    } else {
        rt::Log::error("_makeMove: no piece view or square view for the move to " + to);
    }
    if (highlightLastMove && destination) destination->highlightTemporarily(destination->recentMoveColor);
    rt::Log::debug("_makeMove DONE");
}

void cgChessBoardScriptOrv::_pieceMovementComplete(cgChessPieceScript*) {
    rt::Log::debug("_pieceMovementComplete");
    const bool capture = deadPiece != nullptr;
    if (capture) _setDeadPiece(deadPiece, true);
    if (Mode == BoardMode::EngineVsEngine) UnhighightKingInDanger();
    ShowMessage("");
    const bool special = HandleSpecialMove();
    if (!capture && !special) NextMove();
    if (capture) {
        isNextMoveDelayCompleted = false;
        cancelInvoke("NextMove");
        invoke("NextMove", kCaptureDelaySeconds);
    }
}

void cgChessBoardScriptOrv::_setDeadPiece(cgChessPieceScriptOrv* piece, bool isFromMoving) {
    const bool alreadyDead = std::find(_deadPieces.begin(), _deadPieces.end(), piece) != _deadPieces.end();
    if (!alreadyDead && isFromMoving) ShowAttackParticles(piece);
    cgChessBoardScript::_setDeadPiece(piece);
    arrangeCapturedPieces();
}

void cgChessBoardScriptOrv::arrangeCapturedPieces() {
    const bool wide = rt::Screen::landscape();
    arrangedCaptures_ = _deadPieces.size();
    arrangedWide_ = wide;
    if (!capturedPiecesLayout) return;
    const float size = (piecesImageSet ? piecesImageSet->scaling : 1) * capturedPiecesLayout->scale;
    int losses[2] = {0, 0};
    for (cgChessPieceScript* piece : _deadPieces) {
        const bool white = piece->white();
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

void cgChessBoardScriptOrv::getSquares() {
    cgChessBoardScript::getSquares();
    for (cgSquareScript* square : _squares) {
        if (auto* view = dynamic_cast<cgSquareScriptOrv*>(square)) {
            view->SetCallbacks([this](cgSquareScriptOrv* s) { SquareDown(s); },
                               [this](cgSquareScriptOrv* s) { SquareUp(s); });
        }
    }
}

// Touches count only on a human's turn, which excludes a running search.
bool cgChessBoardScriptOrv::inputGateOpen() const { return playerCanMove(); }

void cgChessBoardScriptOrv::SquareDown(cgSquareScriptOrv* square) {
    rt::Log::debug("SquareDown " + square->uniqueName);
    if (!inputGateOpen()) return;
    if (cgChessPieceScript* piece = _getPieceOn(square->uniqueName)) _pieceDown(piece);
}

void cgChessBoardScriptOrv::_pieceDown(cgChessPieceScript* piece) {
    rt::Log::debug("_pieceDown on " + piece->gameObject().name() +
                  (_downPiece ? ", while _downPiece is currently " + _downPiece->gameObject().name()
                              : std::string(", while _downPiece is currently NULL")));
    if (!inputGateOpen()) return;
    const bool white = _abstractBoard->whiteTurnToMove();
    if (_downPiece && piece->white() != _downPiece->white()) {
        if (auto* square = dynamic_cast<cgSquareScriptOrv*>(piece->square)) SquareUp(square);
        rt::Log::debug("_pieceDown DONE path 1");
        return;
    }
    if (_downPiece && isCastlingRookOfSelectedKing(piece, white)) {
        rt::Log::debug("_pieceDown DONE path castling");
        return;
    }
    if (_downPiece) clearSelection();
    if (piece->white() != white) {
        rt::Log::debug("_pieceDown DONE path 2");
        return;
    }
    cgChessBoardScript::_pieceDown(piece);
    HideAllLastMovementHighlights();
    if (auto* square = dynamic_cast<cgSquareScriptOrv*>(piece->square)) square->HighlightAsSelected();
    playSound(setSound(&PiecesImageSet::pickPieceSound));
    isMouseButtonDown = true;
    const rt::Vec2 pointer = rt::Input::pointerPosition();
    mouseButtonDownPos = {pointer.x, pointer.y, 0};
    rt::Log::debug("_pieceDown DONE path 3");
}

// With the king selected, a press on one of its castling rooks keeps the king selected: the
// release on the rook's square castles.
bool cgChessBoardScriptOrv::isCastlingRookOfSelectedKing(cgChessPieceScript* piece, bool white) {
    const std::string pieceSquare = piece->square ? piece->square->uniqueName : std::string();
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
    if (auto* square = dynamic_cast<cgSquareScriptOrv*>(_downPiece->square)) square->UnhighlightAsSelected();
    _downPiece = nullptr;
}

void cgChessBoardScriptOrv::_pieceUp(cgChessPieceScript* piece) {
    if (auto* square = dynamic_cast<cgSquareScriptOrv*>(piece->square)) SquareUp(square);
}

void cgChessBoardScriptOrv::SquareUp(cgSquareScriptOrv* square) {
    if (!inputGateOpen()) return;
    rt::Log::debug("SquareUp " + square->uniqueName);
    cgSquareScriptOrv* target = square;
    if (isDragging && _downPiece) target = _findSquareAt(_downPiece->transform().position());
    if (target) MoveDownPiece(target);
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
    const std::string from = _downPiece->square ? _downPiece->square->uniqueName : std::string();
    chess::cgMovePtr match;
    for (const chess::cgMovePtr& move : _abstractBoard->findLegalMoves(_abstractBoard->whiteTurnToMove())) {
        if (squareName(move->from) != from) continue;
        const auto* castling = dynamic_cast<const chess::cgCastlingMove*>(move.get());
        if (squareName(castling ? castling->secondFrom : move->to) == square->uniqueName) match = move;
    }
    if (!match || !_abstractBoard->verifyLegality(match)) {
        MoveBackToBeforeDraggingSquare();
        return;
    }
    UnhighlightValidMoves();
    UnhighightKingInDanger();
    _makeMove(match);
    _downPiece = nullptr;
}

void cgChessBoardScriptOrv::MoveBackToBeforeDraggingSquare() {
    rt::Log::debug(std::string("MoveBackToBeforeDraggingSquare playerCanMove=") + truth(playerCanMove()));
    if (auto* view = dynamic_cast<cgChessPieceScriptOrv*>(_downPiece)) {
        view->moveBackToBeforeDraggingSquare();
        isDragging = false;
    }
    ShowMessage("");
}

void cgChessBoardScriptOrv::dragSelectedPiece() {
    if (!rt::Input::pointerHeld()) isMouseButtonDown = false;
    if (!_downPiece || !isMouseButtonDown || !inputGateOpen()) return;
    rt::Camera* camera = rt::Camera::main();
    if (!camera) return;
    const rt::Vec2 pointer = rt::Input::pointerPosition();
    std::optional<rt::RaycastHit> hit = rt::Physics::raycast(camera->screenPointToRay(pointer), kDragReach);
    if (!hit) return;
    const rt::Vec3 pointerPos{pointer.x, pointer.y, 0};
    if (!isDragging && rt::Vec3::distance(pointerPos, mouseButtonDownPos) <= kDragThresholdPixels) return;
    isDragging = true;
    _downPiece->transform().setPosition(hit->point);
}

cgSquareScriptOrv* cgChessBoardScriptOrv::_findSquareAt(rt::Vec3 position) const {
    cgSquareScriptOrv* nearest = nullptr;
    float best = 0;
    for (cgSquareScript* square : _squares) {
        auto* view = dynamic_cast<cgSquareScriptOrv*>(square);
        if (!view) continue;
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
    if (moves.empty()) return;
    if (!playerCanMove()) {
        if (_abstractBoard->verifyLegality(moves.front())) {
            if (Mode != BoardMode::EngineVsEngine) playSound(setSound(&PiecesImageSet::computerDoneThinkingSound));
        } else {
            rt::Log::debug("_engineCallback _abstractBoard.verifyLegality FAILED");
        }
    }
    if (playerCanMove()) {
        rt::Log::debug("_engineCallback DONE");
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
    if (_abstractBoard->moves.size() <= EngineMoveChoice::kEarlyHalfMoves && randomizeEarlyEngineMoves) {
        chosen = moveChoice.earlyChoice(moves, Mode == BoardMode::EngineVsEngine);
    }
    const chess::cgMovePtr move = moves[chosen];
    if (_abstractBoard->verifyLegality(move)) {
        rt::Log::debug("_engineCallback 1c");
        _makeMove(move);
    } else {
        rt::Log::debug("_engineCallback 1d");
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
    if (deadPiece && std::abs(static_cast<int>(deadPiece->type)) == kKing) {
        _gameOver(!whiteTurnToMove, whiteTurnToMove);
        const bool humanWon = (_humanPlayerIsBlack() && whiteTurnToMove) || (_humanPlayerIsWhite() && !whiteTurnToMove);
        playSound(setSound(humanWon ? &PiecesImageSet::winSound : &PiecesImageSet::loseSound));
        return;
    }
    cgChessBoardScript::_checkGameOver();
}

void cgChessBoardScriptOrv::_gameOver(bool whiteWins, bool blackWins) {
    rt::Log::debug(std::string("_gameOver isGameOver=") + truth(isGameOver) + " whiteWins = " + truth(whiteWins) +
                  " blackWins=" + truth(blackWins));
    if (isGameOver) return;
    if (!whiteWins && !blackWins) HighlightStalemate();
    playSound(kingCapturedSound);
    isGameOver = true;

    const int level = ChessLevelManager::GetDifficultyLevel();
    const int wins = LevelManager::GetNumberOfWins(level);
    const int plays = LevelManager::GetNumberOfPlays(level);
    const GameOutcome outcome = GameOutcome::of(Mode, whiteWins, blackWins);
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
    preGameWinWinnerImage->sprite = rt::Sprite{};
    preGameWinWinnerImage->gameObject().setActive(false);
    if (!whiteWins && !blackWins) return;
    cgChessPieceScriptOrv* king = GetKing(whiteWins);
    const rt::Sprite* sprite = king ? king->GetSprite() : nullptr;
    if (!sprite) return;
    preGameWinWinnerImage->sprite = *sprite;
    preGameWinWinnerImage->gameObject().setActive(show);
}

void cgChessBoardScriptOrv::ShowPreGameOverPopup() {}

void cgChessBoardScriptOrv::ShowGameOverScreen() {
    if (Mode == BoardMode::EngineVsEngine || Mode == BoardMode::PlayerVsPlayer) {
        leaveBoard();
        return;
    }
    setShown(preGameOverPopup, false);
    setShown(_gameOverScreen, true);
    playSound(winGameSound);
}

void cgChessBoardScriptOrv::StartNewGame() {
    if (Mode == BoardMode::EngineVsEngine) leaveBoard();
}

// Until the title scene exists, leaving the board loads the board scene afresh.
void cgChessBoardScriptOrv::leaveBoard() { rt::SceneManager::current().load(scene().name()); }

// --- Highlights

cgSquareScriptOrv* cgChessBoardScriptOrv::GetSquareAtRowAndColumn(int row, int col) const {
    for (cgSquareScript* square : _squares) {
        auto* view = dynamic_cast<cgSquareScriptOrv*>(square);
        if (view && view->rowNumber == row && view->colNumber == col) return view;
    }
    return nullptr;
}

void cgChessBoardScriptOrv::UnhighlightValidMoves() {
    if (!highlightLastMove) return;
    for (cgSquareScript* square : _squares) square->changeColor(square->startColor);
}

void cgChessBoardScriptOrv::HideAllLastMovementHighlights() {
    for (cgSquareScript* square : _squares) {
        if (auto* view = dynamic_cast<cgSquareScriptOrv*>(square)) view->StopTemporaryHighlight();
    }
}

void cgChessBoardScriptOrv::UnhighightKingInDanger() {
    if (!highlightLastMove) return;
    for (cgSquareScript* square : _squares) {
        if (auto* view = dynamic_cast<cgSquareScriptOrv*>(square)) view->UnhighlightAsCheck();
    }
}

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
    auto* start = dynamic_cast<cgSquareScriptOrv*>(_getSquare(squareName(from)));
    auto* end = dynamic_cast<cgSquareScriptOrv*>(_getSquare(squareName(to)));
    if (!start || !end) return;
    auto mark = [this](int r, int c) {
        if (cgSquareScriptOrv* square = GetSquareAtRowAndColumn(r, c)) square->HighlightAsCheck();
    };
    int r = start->rowNumber;
    int c = start->colNumber;
    const int r2 = end->rowNumber;
    const int c2 = end->colNumber;
    if (std::abs(static_cast<int>(_abstractBoard->squares[from])) == kKnight) {
        for (; c != c2; c += sign(c2 - c)) mark(r, c);
        for (; r != r2; r += sign(r2 - r)) mark(r, c2);
    } else {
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
    auto* square = king ? dynamic_cast<cgSquareScriptOrv*>(king->square) : nullptr;
    if (!square) return around;
    const int r = square->rowNumber;
    const int c = square->colNumber;
    const int neighbours[8][2] = {{r, c - 1}, {r - 1, c - 1}, {r + 1, c - 1}, {r, c + 1},
                                  {r - 1, c + 1}, {r + 1, c + 1}, {r - 1, c}, {r + 1, c}};
    for (const auto& n : neighbours) {
        if (cgSquareScriptOrv* s = GetSquareAtRowAndColumn(n[0], n[1])) around.push_back(s);
    }
    return around;
}

void cgChessBoardScriptOrv::HighlightStalemate() {
    rt::Log::debug("HighlightStalemate");
    try {
        const bool white = _abstractBoard->whiteTurnToMove();
        const chess::cgMoveList moves = _abstractBoard->findLegalMoves(white);
        rt::Log::debug("HighlightStalemate moves=" + movesText(moves));
        rt::Log::debug("HighlightStalemate moves.Count=" + std::to_string(moves.size()));
        chess::cgMoveList opponentMoves = _abstractBoard->findLegalMoves(!white);
        rt::Log::debug("HighlightStalemate opponentMoves=" + movesText(opponentMoves));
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
    const rt::Vec3 place = piece->square ? piece->square->transform().position() : piece->transform().position();
    attackParticles->transform().setPosition(place);
    attackParticles->gameObject().setActive(true);
    attackParticles->emissionEnabled = true;
    attackParticles->play();
    const rt::Sprite* sprite = piece->GetSprite();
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
    if (auto* fit = gameObject().getComponent<cgFitToScreen>()) fit->AdjustPositions(shouldShowBorder);
    rt::PreferenceStore::instance().setInt(kShowBorderKey, shouldShow ? 1 : 0);
}

void cgChessBoardScriptOrv::SwapPiecesImageSet(PiecesImageSet* imageSet) {
    piecesImageSet = imageSet;
    if (!imageSet) return;
    std::vector<cgChessPieceScriptOrv*> views;
    gameObject().getComponentsInChildren(views);
    for (cgChessPieceScriptOrv* view : views) view->SetSpriteSet(imageSet);
    arrangeCapturedPieces();
}

void cgChessBoardScriptOrv::SwapBoardImageSet(BoardImageSet* imageSet) {
    getSquares();
    boardImageSet = imageSet;
    transform().setLocalScale({1, 1, 1});
    if (imageSet) {
        const std::vector<const rt::Sprite*>& sprites = imageSet->sprites;
        for (cgSquareScript* square : _squares) {
            auto* view = dynamic_cast<cgSquareScriptOrv*>(square);
            if (!view) continue;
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
