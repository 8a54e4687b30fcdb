/*
 * Keeps the position, its piece and square views and the engine requests of one game in step. A
 * new position enters through setBoardTo, which drops outstanding engine results, resets the
 * counters and has placePieces hand out the views again; a single move enters through _makeMove,
 * which changes the board first and the views after it. A search runs as a frame routine or on a
 * worker, and both deliver into the shared EngineHandOff, which kitUpdate empties on the frame
 * loop, so the callbacks that change the game run there. Steps such as start, placePieces and
 * _makeMove are virtual, so a subclass can replace them while the request handling stays here.
 */
#include "game/table/cgChessBoardScript.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "chess/ai/cgEngine.h"
#include "chess/rules/cgCastlingMove.h"
#include "game/audio/SoundFxManager.h"
#include "game/table/DrawRules.h"
#include "game/table/GameOutcome.h"
#include "game/table/InsufficientMaterial.h"
#include "game/table/cgChessPieceScript.h"
#include "game/table/cgGameOverScript.h"
#include "game/table/cgSquareScript.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Text.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/Worker.h"

namespace game {

namespace {

constexpr rt::Vec3 k3dCameraPosition{0, -2.28f, -12.58f};
constexpr float k3dCameraAngleX = -23.46f;

// Advances an engine routine once per frame; the first step runs at once.
rt::Routine driveAnalysis(chess::AnalysisRoutine analysis, std::shared_ptr<EngineHandOff> handOff,
                          EngineHandOff::Request request) {
    while (analysis.next()) co_await rt::NextFrame{};
    // The routine holds the hand-off by shared pointer, so closing the request does not depend on
    // the board still being there.
    handOff->requestEnded(request);
}

}  // namespace

// --- Creation and frames

void cgChessBoardScript::awake() {
    if (!startOnLoad) return;
    if (_abstractBoard) _abstractBoard->findAllMoves();
    start(_abstractBoard, BoardMode::Undefined);
}

void cgChessBoardScript::update() { kitUpdate(); }

void cgChessBoardScript::onDestroy() {
    // A worker searches on the engine of this object: it must end before the object goes.
    _engineHandOff->dropRequests();
    // Returns at once for a flag that is already true; otherwise it blocks until the job's Finish
    // object sets the flag and notifies.
    for (Search& search : searches_) search.finished->wait(false);
    searches_.clear();
}

// At most one engine result is handed over per frame, and before dead views are retired, so a view
// captured by that result's move leaves _livePieces in the same frame.
void cgChessBoardScript::kitUpdate() {
    forgetFinishedSearches();
    takeEngineResult();
    if (auto progress = _engineHandOff->takeProgress(); progress && engineProgressBar) {
        // The progress value becomes the bar's x scale; y and z keep what the scene gave them.
        rt::Vec3 scale = engineProgressBar->transform().localScale();
        engineProgressBar->transform().setLocalScale({*progress, scale.y, scale.z});
    }
    retireDeadPieces();
    handleKeys();
}

void cgChessBoardScript::takeEngineResult() {
    std::optional<EngineHandOff::Result> result = _engineHandOff->takeResult();
    if (!result) return;
    rt::Log::debug(": " + std::to_string(result->callback ? 1 : 0));
    if (result->callback) result->callback(result->moves);
}

void cgChessBoardScript::retireDeadPieces() {
    // Catches views that were only flagged dead and have not passed through _setDeadPiece. The
    // loop walks a copy, so it stays valid whatever an override of _setDeadPiece does to the live
    // list.
    for (cgChessPieceScript* piece : std::vector<cgChessPieceScript*>(_livePieces)) {
        if (piece->dead && std::find(_deadPieces.begin(), _deadPieces.end(), piece) == _deadPieces.end()) {
            _setDeadPiece(piece);
        }
    }
    // Also drops the views that a move has already put among the captured ones; until this runs
    // they are in both lists.
    std::erase_if(_livePieces, [this](cgChessPieceScript* piece) {
        return std::find(_deadPieces.begin(), _deadPieces.end(), piece) != _deadPieces.end();
    });
}

void cgChessBoardScript::handleKeys() {
    if (rt::Input::control() && rt::Input::keyDown(rt::Key::C)) CopyGameToClipboard();
    if (rt::Input::control() && rt::Input::keyDown(rt::Key::V)) PasteGameFromClipboard();
    if (rt::Input::key(rt::Key::A) && _abstractBoard) rt::Log::debug(_abstractBoard->boardToString());
}

// --- The game

bool cgChessBoardScript::playerCanMove() const { return kitPlayerCanMove(); }

// Against the engine the human moves only on their own colour's turn: under EngineVsPlayer the
// engine has White, so the answer is true while whiteTurnToMove is false.
bool cgChessBoardScript::kitPlayerCanMove() const {
    switch (Mode) {
        case BoardMode::PlayerVsPlayer: return true;
        case BoardMode::PlayerVsEngine: return whiteTurnToMove;
        case BoardMode::EngineVsPlayer: return !whiteTurnToMove;
        default: return false;
    }
}

// From the request until its result is handed over (or its search ends without one). The
// engine's own flag is not enough: a worker sets it only after handing over its result.
bool cgChessBoardScript::engineSearching() const { return _engineHandOff->pending(); }

void cgChessBoardScript::start(BoardPtr customBoard, BoardMode mode) { startKit(std::move(customBoard), mode); }

// The order matters: the squares are collected before setBoardTo, whose placePieces looks them up
// by name, and Mode is set before askEngineForFirstMove reads it.
bool cgChessBoardScript::startKit(BoardPtr customBoard, BoardMode mode) {
    BoardPtr board = customBoard ? std::move(customBoard) : _abstractBoard;
    if (!board) board = std::make_shared<chess::cgBoard>();
    if (displayAs3d) placeCameraFor3d();
    rt::Log::debug("start: ");
    getSquares();
    if (mode != BoardMode::Undefined) Mode = mode;
    setBoardTo(std::move(board));
    return askEngineForFirstMove();
}

void cgChessBoardScript::placeCameraFor3d() {
    rt::Camera* camera = rt::Camera::main();
    if (!camera) return;
    rt::Transform& t = camera->transform();
    t.setLocalPosition(k3dCameraPosition);
    rt::Vec3 angles = t.localEulerAngles();
    t.setLocalEulerAngles({k3dCameraAngleX, angles.y, angles.z});
}

// The engine opens when the side to move is its own: in EngineVsEngine whoever is to move, in
// EngineVsPlayer with White to move, in PlayerVsEngine with Black to move, as in a position loaded
// in the middle of a game.
bool cgChessBoardScript::askEngineForFirstMove() {
    const bool white = _abstractBoard->whiteTurnToMove();
    bool asWhite = false;
    if (Mode == BoardMode::EngineVsEngine || (Mode == BoardMode::EngineVsPlayer && white)) {
        asWhite = true;
    } else if (!(Mode == BoardMode::PlayerVsEngine && !white)) {
        return false;
    }
    // The search may run on a worker while the game reads its own board, so it gets a duplicate,
    // which is then moved into the engine.
    MakeEngineMove(std::make_shared<chess::cgBoard>(_abstractBoard->duplicate()), asWhite,
                   [this](chess::cgMoveList& moves) { _engineCallback(moves); });
    return true;
}

void cgChessBoardScript::setBoardTo(BoardPtr board) {
    // Results still on their way were computed for the position being replaced.
    _engineHandOff->dropRequests();
    // The argument may be _abstractBoard itself, as after a take-back; it is passed by value and
    // holds its own reference, so the position survives the assignment.
    _abstractBoard = std::move(board);
    // The lists are emptied without destroying any view: placePieces collects the views again from
    // the holder and reuses them.
    _livePieces.clear();
    _deadPieces.clear();
    _deadWhitePieces = 0;
    _deadBlackPieces = 0;
    _downPiece = nullptr;
    movesMade = static_cast<int>(_abstractBoard->moves.size());
    if (moveLog) moveLog->text = "Moves: \n";
    // Must be zero before the moves are logged again, because its parity decides where a new line
    // starts.
    _loggedMoves = 0;
    for (const chess::cgMovePtr& move : chess::cgMoveList(_abstractBoard->moves)) _writeLog(move);
    // A copy of the board's own answer, to be refreshed after every change of position:
    // kitPlayerCanMove reads this field and not the board.
    whiteTurnToMove = _abstractBoard->whiteTurnToMove();
    placePieces();
}

// The duplicate is rewound and then started like a new game, so the virtual start runs and the
// engine is asked to open if the first move is its own.
void cgChessBoardScript::ResetBoard() {
    auto board = std::make_shared<chess::cgBoard>(_abstractBoard->duplicate());
    board->revertToStart();
    closeGameOverScreen();
    start(std::move(board), Mode);
}

// Takes back one half-move, whichever side made it; everything shown is then rebuilt from the
// shortened history.
void cgChessBoardScript::RevertLastMove() {
    _abstractBoard->revert();
    setBoardTo(_abstractBoard);
}

void cgChessBoardScript::MainMenu() {
    closeGameOverScreen();
    if (MainMenuPrefab.build) scene().instantiate(MainMenuPrefab);
    // Comes last, because the steps before it still use this component.
    gameObject().destroy();
}

void cgChessBoardScript::closeGameOverScreen() {
    if (_gameOverScreen && _gameOverScreen->activeSelf()) _gameOverScreen->setActive(false);
}

void cgChessBoardScript::FlipBoard() {
    if (!flipTarget) return;
    // About the board's own centre, which the fit may have moved off the origin.
    flipTarget->transform().rotateAround(flipTarget->transform().position(), {0, 0, 1}, 180);
    for (auto* list : {&_livePieces, &_deadPieces}) {
        // Each view gets a half turn of its own, which cancels the board's for pieces that turn
        // along with it: 180 + 180 = 360 degrees.
        for (cgChessPieceScript* piece : *list) piece->transform().rotate({0, 0, 180});
    }
}

// --- Views

void cgChessBoardScript::getSquares() {
    _squares.clear();
    if (chessSquareHolder) chessSquareHolder->getComponentsInChildren(_squares, true);
}

// Views already under the holder are used first, new ones are made only when they run out, and the
// surplus is destroyed. With 32 views and 30 pieces on the board, 30 are placed and the 2 left in
// the pool go.
void cgChessBoardScript::placePieces() {
    std::vector<cgChessPieceScript*> pool;
    if (chessPieceHolder) chessPieceHolder->getComponentsInChildren(pool, true);
    rt::Log::debug("Place pieces called. " + std::to_string(pool.size()) + " " + std::to_string(_livePieces.size()) +
                  " " + std::to_string(_squares.size()));
    const std::vector<int8_t>& squares = _abstractBoard->squares;
    for (size_t i = 0; i < squares.size(); ++i) {
        // A square's code is 0 when it is empty, positive for White and negative for Black.
        if (squares[i] == 0) continue;
        if (pool.empty()) {
            cgChessPieceScript* made = makePieceView();
            // No later piece could get a view either, so the loop ends instead of logging the same
            // error for each of them.
            if (!made) break;
            pool.push_back(made);
        }
        cgChessPieceScript* piece = pool.back();
        rt::Log::debug(std::string("piece=") + cgChessPieceScript::typeName(piece->type));
        piece->StartAtSquare(_getSquare(_abstractBoard->SquareNames[i]));
        _livePieces.push_back(piece);
        piece->dead = false;
        piece->displayAs3D = displayAs3d;
        piece->SetType(static_cast<int>(squares[i]));
        pool.pop_back();
    }
    // Destroyed immediately, so that the scan of the holder in removeViewsWithoutSquare no longer
    // meets them.
    for (cgChessPieceScript* unused : pool) unused->gameObject().destroyImmediate();
    removeViewsWithoutSquare();
    // Done last, when the live list is final and holds the views made in this call as well.
    for (cgChessPieceScript* piece : _livePieces) {
        piece->SetCallbacks([this](cgChessPieceScript* p) { _pieceDown(p); },
                            [this](cgChessPieceScript* p) { _pieceUp(p); });
    }
}

// Returns null in both failure cases, and the callers stop making views then. An object built
// without a piece view is destroyed again so that it does not stay under the holder.
cgChessPieceScript* cgChessBoardScript::makePieceView() {
    if (!ChessPiecePrefab.build) {
        rt::Log::error("placePieces: no piece template to make a piece view from");
        return nullptr;
    }
    rt::GameObject& object =
        scene().instantiate(ChessPiecePrefab, chessPieceHolder ? &chessPieceHolder->transform() : nullptr);
    auto* piece = object.getComponent<cgChessPieceScript>();
    if (!piece) {
        rt::Log::error("placePieces: the piece template has no piece view");
        object.destroyImmediate();
        return nullptr;
    }
    piece->displayAs3D = displayAs3d;
    object.setActive(true);
    return piece;
}

// A view left without a square (its square view is missing) would never move again.
void cgChessBoardScript::removeViewsWithoutSquare() {
    if (!chessPieceHolder) return;
    std::vector<cgChessPieceScript*> views;
    chessPieceHolder->getComponentsInChildren(views, true);
    for (cgChessPieceScript* view : views) {
        if (view->square) continue;
        // Taken off the live list before the view is destroyed, which would otherwise leave a
        // dangling pointer there.
        std::erase(_livePieces, view);
        view->gameObject().destroyImmediate();
    }
}

cgSquareScript* cgChessBoardScript::_getSquare(const std::string& name) const {
    for (cgSquareScript* square : _squares) {
        if (square->uniqueName == name) return square;
    }
    return nullptr;
}

// A view that was just captured may still be in _livePieces, but its square is null already, so it
// is not found here.
cgChessPieceScript* cgChessBoardScript::_getPieceOn(const std::string& name) const {
    for (cgChessPieceScript* piece : _livePieces) {
        if (piece->square && piece->square->uniqueName == name) return piece;
    }
    return nullptr;
}

// --- Moves

void cgChessBoardScript::playSound(const AudioClipRef& clip) {
    if (!clip) return;
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->Play(clip);
}

void cgChessBoardScript::_pieceDown(cgChessPieceScript* piece) {
    if (highlightLegalMoves && playerCanMove() && piece->square) {
        for (const chess::cgMovePtr& move : _abstractBoard->findStrictLegalMoves(_abstractBoard->whiteTurnToMove())) {
            if (squareName(move->from) != piece->square->uniqueName) continue;
            const auto* castling = dynamic_cast<const chess::cgCastlingMove*>(move.get());
            // Castling marks the rook's square: for White's short castling that is h1, where the
            // rook stands, and not g1, where the king lands.
            cgSquareScript* target = _getSquare(squareName(castling ? castling->secondFrom : move->to));
            if (target) target->changeColor(target->legalMoveToColor);
        }
    }
    // Set even if nothing was marked, so a selection does not depend on the highlight setting.
    _downPiece = piece;
}

void cgChessBoardScript::_pieceUp(cgChessPieceScript*) {}

// Plays the first move in the list that is legal on the current board. If none is, the side to
// move may have no move left, which _checkGameOver then decides.
void cgChessBoardScript::_engineCallback(chess::cgMoveList& moves) {
    for (const chess::cgMovePtr& move : moves) {
        if (_abstractBoard->verifyLegality(move)) {
            _makeMove(move);
            return;
        }
    }
    _checkGameOver();
}

void cgChessBoardScript::_makeMove(const chess::cgMovePtr& move) {
    // Both views are looked up before the mover gets its new square; afterwards the target square
    // would match the mover as well as the piece it captures. Castling captures nothing, so it
    // skips the lookup.
    cgChessPieceScript* captured = dynamic_cast<const chess::cgCastlingMove*>(move.get())
                                       ? nullptr
                                       : _getPieceOn(squareName(move->to));
    cgChessPieceScript* moving = _getPieceOn(squareName(move->from));
    ++movesMade;
    playSound(moveSound);
    // The board moves before the log and the turn flag are updated, because both are derived from
    // its new state.
    _abstractBoard->move(move);
    _writeLog(move);
    whiteTurnToMove = _abstractBoard->whiteTurnToMove();
    // The captured view gives up its square before the mover takes it, so two views never claim
    // the same one.
    if (captured) _setDeadPiece(captured);
    cgSquareScript* destination = _getSquare(squareName(move->to));
    if (moving && destination) moving->moveToSquare(destination, true);
    if (highlightLastMove && destination) destination->highlightTemporarily(destination->recentMoveColor);
}

void cgChessBoardScript::_setDeadPiece(cgChessPieceScript* piece) {
    // Set before the early return, so a second call for the same view changes nothing further and
    // does not count the loss twice.
    piece->square = nullptr;
    piece->dead = true;
    if (std::find(_deadPieces.begin(), _deadPieces.end(), piece) != _deadPieces.end()) return;
    // In the piece holder's units, so that captured pieces follow the board when it is fitted or turned.
    piece->transform().setLocalPosition(deadPieceLocation(piece->white()));
    _deadPieces.push_back(piece);
    // Counted only after the view has been placed, because deadPieceLocation expects the number of
    // earlier losses.
    ++(piece->white() ? _deadWhitePieces : _deadBlackPieces);
}

// With the default location {3, -2, 0}, the third white piece lost has two before it and goes to y
// = -2 + 2 * 0.4 = -1.2.
rt::Vec3 cgChessBoardScript::deadPieceLocation(bool white) const {
    const rt::Vec3 base = white ? whiteDeadPiecesLocation : blackDeadPiecesLocation;
    const int earlier = white ? _deadWhitePieces : _deadBlackPieces;
    return base + rt::Vec3{0, kDeadPieceStep * static_cast<float>(earlier), 0};
}

void cgChessBoardScript::_writeLog(const chess::cgMovePtr& move) {
    if (moveLog) {
        if (NotationType == chess::cgNotation::NotationType::Algebraic) {
            // Algebraic text is rebuilt whole from the board's history each time, while the other
            // form below appends one entry.
            moveLog->text = logFriendlyNotation();
        } else {
            // Even counts begin a line and odd ones follow a bar, which puts one full move on each
            // line: "e2-e4 | e7-e5".
            moveLog->text += (_loggedMoves % 2 == 0 ? "\n" : " | ") + squareName(move->from) + "-" +
                             squareName(move->to);
        }
    }
    ++_loggedMoves;
}

std::string cgChessBoardScript::logFriendlyNotation() const {
    chess::cgBoard copy = _abstractBoard->duplicate();
    return chess::cgNotation(copy).getLogFriendlyNotation();
}

// An index beyond the names gives an empty string instead of a read past the end of the vector.
std::string cgChessBoardScript::squareName(uint8_t index) const {
    const std::vector<std::string>& names = _abstractBoard->SquareNames;
    return index < names.size() ? names[index] : std::string();
}

chess::cgMoveList cgChessBoardScript::legalMovesToPlay() {
    chess::cgMoveList moves = _abstractBoard->findLegalMoves(_abstractBoard->whiteTurnToMove());
    // Runs backwards, so that erasing a move does not shift the ones still to be tested.
    for (size_t i = moves.size(); i-- > 0;) {
        if (!_abstractBoard->verifyLegality(moves[i])) moves.erase(moves.begin() + static_cast<long>(i));
    }
    return moves;
}

// --- End of game

void cgChessBoardScript::_checkGameOver() {
    const bool white = _abstractBoard->whiteTurnToMove();
    rt::Log::debug(std::string("_checkGameOver _abstractBoard.whiteTurnToMove=") + rt::Log::truth(white));
    const bool inCheck = _abstractBoard->isChecked(white);
    const chess::cgMoveList moves = legalMovesToPlay();
    rt::Log::debug(std::string("_checkGameOver isChecked=") + rt::Log::truth(inCheck));
    if (inCheck && moves.empty()) {
        rt::Log::debug("_checkGameOver 1a");
        // The side to move is the one that is mated: with White to move the call is
        // _gameOver(false, true), a win for Black.
        _gameOver(!white, white);
        // White being mated is a human's win where a human has Black, and the reverse for Black.
        // Between two engines neither half holds, so the losing sound plays.
        const bool humanWon = (white && (Mode == BoardMode::PlayerVsPlayer || Mode == BoardMode::EngineVsPlayer)) ||
                              (!white && (Mode == BoardMode::PlayerVsPlayer || Mode == BoardMode::PlayerVsEngine));
        playSound(humanWon ? winSound : loseSound);
    } else if (inCheck) {
        rt::Log::debug("_checkGameOver 1b");
        playSound(checkSound);
        endIfDrawn();
    } else if (moves.empty()) {
        rt::Log::debug("_checkGameOver 1c");
        _gameOver(false, false);
        playSound(loseSound);
    } else {
        rt::Log::debug("_checkGameOver 1d");
        if (InsufficientMaterial::isDraw(_abstractBoard->squares, _abstractBoard->boardWidth)) {
            _gameOver(false, false);
            playSound(loseSound);
        } else {
            endIfDrawn();
        }
    }
    rt::Log::debug("_checkGameOver DONE");
}

// A repeated position or fifty quiet moves end the game, also while a king is in check.
void cgChessBoardScript::endIfDrawn() {
    const DrawRules::Draw draw = DrawRules::of(*_abstractBoard);
    if (draw == DrawRules::Draw::None) return;
    // The arguments of _gameOver only say that nobody won, so the reason travels in this field. It
    // is put back afterwards, so that a later stalemate is not announced with this text.
    drawText_ = DrawRules::text(draw);
    _gameOver(false, false);
    drawText_ = GameOutcome::kStalemate;
    playSound(loseSound);
}

void cgChessBoardScript::_gameOver(bool whiteWins, bool blackWins) {
    const std::string text = whiteWins ? "White Wins!" : blackWins ? "Black Wins!" : drawText_;
    if (_gameOverScreen || !GameOverPrefab.build) return;
    _gameOverScreen = &scene().instantiate(GameOverPrefab);
    if (auto* screen = _gameOverScreen->getComponent<cgGameOverScript>()) {
        screen->initialize(text, [this] { ResetBoard(); }, [this] { MainMenu(); });
    }
}

// --- Engine requests

void cgChessBoardScript::MakeEngineMove(BoardPtr board, bool moveAsWhite, EngineCallback callback) {
    // Opened before anything can fail; from here on the request is closed at once if there is no
    // engine, else by the routine when it ends or by a worker that finishes without an error.
    const EngineHandOff::Request request = _engineHandOff->beginRequest(std::move(callback));
    rt::Log::debug(std::string("Making engine move, with multithreading: ") + rt::Log::truth(useMultiThreading));
    if (!_engine) {
        rt::Log::error("MakeEngineMove: the board has no engine");
        _engineHandOff->requestEnded(request);
        return;
    }
    _engine->finished = false;
    std::shared_ptr<EngineHandOff> handOff = _engineHandOff;
    // The callbacks hold the hand-off and the request and not the board object, so a worker does
    // not touch the board's members through them, and each result says which request it answers.
    auto onResult = [handOff, request, mono = !useMultiThreading](chess::cgMoveList& moves) {
        if (mono) rt::Log::debug("Callback and added moves: " + std::to_string(moves.size()));
        handOff->addResult(request, moves);
    };
    auto onProgress = [handOff, request](float progress) { handOff->addProgress(request, progress); };
    if (useMultiThreading) {
        // This only asks the older workers to stop; their entries stay in searches_, so onDestroy
        // can still wait for them.
        for (Search& search : searches_) search.worker->requestStop();
        startWorker(std::move(board), moveAsWhite, request, std::move(onResult), std::move(onProgress));
        return;
    }
    // Without threads the engine passes its search back as a routine, which driveAnalysis advances
    // by one step per frame.
    _engine->makeMoveMono(
        [this, handOff, request](chess::AnalysisRoutine routine) {
            startRoutine(driveAnalysis(std::move(routine), handOff, request));
        },
        std::move(*board), moveAsWhite, std::move(onResult), std::move(onProgress));
}

void cgChessBoardScript::startWorker(BoardPtr board, bool moveAsWhite, EngineHandOff::Request request,
                                     chess::cgEngine::CompleteCallback onResult,
                                     chess::cgEngine::ProgressCallback onProgress) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    chess::cgEngine* engine = _engine;
    // Read here on the frame loop and captured by value, so the worker does not read a member the
    // game may change meanwhile.
    const bool engineVsEngine = Mode == BoardMode::EngineVsEngine;
    auto job = [engine, board, moveAsWhite, engineVsEngine, onResult, onProgress, finished](rt::Worker::Context&) {
        // The destructor raises the flag, so it is set when the search throws as well as when it
        // returns; onDestroy would otherwise wait without end.
        struct Finish {
            std::shared_ptr<std::atomic<bool>> flag;
            ~Finish() {
                flag->store(true);
                flag->notify_all();
            }
        } finish{finished};
        engine->makeMove(std::move(*board), moveAsWhite, onResult, onProgress, engineVsEngine);
    };
    std::shared_ptr<EngineHandOff> handOff = _engineHandOff;
    auto completed = [handOff, request](const std::string& error) {
        rt::Log::debug("Worker thread done and done. " + error);
        // A failed search leaves the request open: the game waits rather than play on without a move.
        if (error.empty()) handOff->requestEnded(request);
    };
    rt::Log::debug("Starting thread.");
    searches_.push_back(Search{rt::Worker::start(std::move(job), {}, std::move(completed)), finished});
}

void cgChessBoardScript::forgetFinishedSearches() {
    // The flag alone is not enough: it is raised while the job is still returning, so the worker
    // has to report that it is done too.
    std::erase_if(searches_, [](const Search& search) { return search.finished->load() && search.worker->done(); });
}

// Takes the same request path as a game move; only the callback differs, which colours two squares
// instead of playing.
void cgChessBoardScript::SuggestMove() {
    if (!playerCanMove()) return;
    MakeEngineMove(std::make_shared<chess::cgBoard>(_abstractBoard->duplicate()), _abstractBoard->whiteTurnToMove(),
                   [this](chess::cgMoveList& moves) { _engineSuggestion(moves); });
}

void cgChessBoardScript::_engineSuggestion(chess::cgMoveList& moves) {
    // Illegal moves are dropped from the front until one passes. The turn is tested as well,
    // because the answer can arrive when the player may no longer move.
    while (!moves.empty()) {
        if (!playerCanMove()) return;
        if (_abstractBoard->verifyLegality(moves.front())) {
            for (uint8_t index : {moves.front()->from, moves.front()->to}) {
                if (cgSquareScript* square = _getSquare(squareName(index))) square->highlightTemporarily(kHintColor);
            }
            return;
        }
        moves.erase(moves.begin());
    }
}

// --- Clipboard

void cgChessBoardScript::CopyGameToClipboard() {
    chess::cgBoard copy = _abstractBoard->duplicate();
    const std::string text = chess::cgNotation(copy).writeFullNotation(chess::cgNotation::NotationType::Algebraic,
                                                                      chess::cgNotation::FormatType::None);
    rt::Platform::setClipboardText(text);
}

void cgChessBoardScript::PasteGameFromClipboard() {
    const std::string text = rt::Platform::clipboardText();
    // Read into a new board, so the game in progress stays as it is until setBoardTo replaces it.
    auto board = std::make_shared<chess::cgBoard>();
    rt::Log::debug("Pasted game from clipboard: " + text);
    chess::cgNotation notation(*board);
    notation.Read(text);
    board->LoadGame(notation);
    setBoardTo(std::move(board));
}

}  // namespace game
