// cgNotation: reading game text as other chess programs write it.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "chess/rules/ChessTypes.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgNotation.h"

namespace chess {

namespace {

// The cast is needed because isspace is undefined for negative values, which a plain char can hold
// for non-ASCII text.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }
bool isSquare(std::string_view s, size_t at) { return at + 1 < s.size() && isFile(s[at]) && isRank(s[at + 1]); }

bool isResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Characters that end a word even without a space before them.
bool breaksWord(char c) { return isSpace(c) || c == '{' || c == '}' || c == ';' || c == '(' || c == ')' || c == '['; }

// The fields after a FEN's placement, in their order: side, castling, en passant, clocks.
bool fitsFenField(int field, std::string_view word) {
    // The test for an empty word is needed, since a search in an empty word finds no forbidden
    // character and would count as a match.
    auto all = [word](std::string_view allowed) {
        return !word.empty() && word.find_first_not_of(allowed) == std::string_view::npos;
    };
    switch (field) {
        case 1: return word == "w" || word == "b";
        case 2: return word == "-" || all("KQkq");
        // An en passant square can only lie on rank 3 or 6, behind a pawn that has just moved two
        // squares.
        case 3: return word == "-" || (word.size() == 2 && isFile(word[0]) && (word[1] == '3' || word[1] == '6'));
        default: return all("0123456789");
    }
}

// A FEN's placement field: eight ranks of piece letters and digits.
bool looksLikePlacement(std::string_view token) {
    // Only the shape is tested: permitted characters and seven slashes, which separate eight
    // ranks. Whether each rank adds up to eight squares is not looked at here.
    int slashes = 0;
    for (char c : token) {
        if (c == '/') {
            ++slashes;
        } else if (!isRank(c) && std::string_view("pnbrqkPNBRQK").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return slashes == 7;
}

// The text as words, with comments, variations and numeric annotations left out and tag
// pairs given whole.
class Words {
public:
    // Only a view is kept, so the text must outlive this object.
    explicit Words(std::string_view text) : text_(text) {}

    struct Word {
        std::string text;
        bool tag = false;  // a "[Name "value"]" pair: text is the name, value its value
        std::string value;
    };

    // Together with rewind this lets a caller look at the next word and put it back.
    size_t position() const { return at_; }
    void rewind(size_t position) { at_ = position; }

    // Empty at the end of the text, also inside an unclosed comment, variation or tag.
    std::optional<Word> next() {
        // Each pass either returns or moves at_ forward past something to be left out, then looks
        // again from there.
        for (;;) {
            while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
            if (at_ >= text_.size()) return std::nullopt;
            const char c = text_[at_];
            if (c == '{') {
                if (!skipPast('}')) return std::nullopt;
            } else if (c == ';') {
                // The result can be ignored: a comment on the last line has no line end, at_ then
                // stands at the end of the text and the next pass returns nothing.
                skipPast('\n');
            } else if (c == '(') {
                if (!skipVariation()) return std::nullopt;
            } else if (c == ')' || c == '}') {
                // A stray closing sign has to be stepped over here. It also ends words, so the
                // last branch would return an empty word without moving on.
                ++at_;
            } else if (c == '[') {
                return tag();
            } else if (c == '$') {
                ++at_;
                while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
            } else {
                // The characters that end a word have all been handled above, so this word has at
                // least one character.
                const size_t start = at_;
                while (at_ < text_.size() && !breaksWord(text_[at_])) ++at_;
                return Word{std::string(text_.substr(start, at_ - start)), false, {}};
            }
        }
    }

private:
    bool skipPast(char close) {
        const size_t end = text_.find(close, at_ + 1);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
        return end != std::string_view::npos;
    }

    // Side lines may hold side lines and comments of their own.
    bool skipVariation() {
        // Starts on the opening bracket, which raises the depth to 1. For "(a (b) c)" it runs 1,
        // 2, 1, 0, and the text resumes after the last bracket.
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '{') {
                // Comments are jumped over whole, so a bracket inside one does not alter the
                // depth.
                if (!skipPast('}')) return false;
                continue;
            }
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) {
                ++at_;
                return true;
            }
            ++at_;
        }
        return false;
    }

    std::optional<Word> tag() {
        const size_t end = text_.find(']', at_);
        if (end == std::string_view::npos) {
            at_ = text_.size();
            return std::nullopt;
        }
        std::string_view inside = text_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        Word word{{}, true, {}};
        size_t i = 0;
        while (i < inside.size() && isSpace(inside[i])) ++i;
        while (i < inside.size() && !isSpace(inside[i]) && inside[i] != '"') word.text += inside[i++];
        const size_t open = inside.find('"', i);
        const size_t close = inside.rfind('"');
        // The value runs from the first quote after the name to the last quote in the tag, so
        // quotes within it are kept. With fewer than two quotes it stays empty.
        if (open != std::string_view::npos && close > open) word.value = inside.substr(open + 1, close - open - 1);
        return word;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// Gives the unsigned piece codes used on the board; a letter that names no piece counts as a pawn,
// 1.
int kindOfLetter(char letter) {
    switch (letter) {
        case 'R': return 2;
        case 'N': return 3;
        case 'B': return 4;
        case 'Q': return 5;
        case 'K': return 6;
        default: return 1;
    }
}

// One move as written, before it is looked for among the legal moves.
struct WrittenMove {
    enum class Castle { None, Short, Long } castle = Castle::None;
    int kind = 1;
    std::string hint;  // origin file, rank or square, as far as written
    uint8_t from = 0;  // coordinate moves only
    bool coordinate = false;
    std::string to;
    char promotion = 0;
};

// Reads "Nbd2", "exd6", "e8=Q", "O-O", "0-0-0", "e2-e4", "e7e8q"; false when the word is none of these.
bool parseMove(std::string word, const cgBoard& board, WrittenMove& out) {
    while (!word.empty() && std::string_view("+#!?").find(word.back()) != std::string_view::npos) word.pop_back();
    // Check and annotation signs are already gone at this point, so the suffix is found at the
    // very end: "exd6e.p." becomes "exd6".
    if (word.ends_with("e.p.")) word.erase(word.size() - 4);
    for (char& c : word) {
        // Zeros become capital letters so that "0-0" and "O-O" need one comparison. No square name
        // contains a zero, so other moves are unaffected.
        if (c == '0') c = 'O';
    }
    if (word == "O-O" || word == "o-o") {
        out.castle = WrittenMove::Castle::Short;
        return true;
    }
    if (word == "O-O-O" || word == "o-o-o") {
        out.castle = WrittenMove::Castle::Long;
        return true;
    }
    const size_t equals = word.find('=');
    if (equals != std::string::npos) {
        // Exactly one character must follow the sign. In "e8=Q" it stands at 2 and the length is
        // 4; the word is then cut to "e8".
        if (equals + 2 != word.size()) return false;
        out.promotion = static_cast<char>(std::toupper(static_cast<unsigned char>(word.back())));
        word.erase(equals);
    }
    // Coordinates: origin, an optional "-" or "x", destination, an optional promotion letter.
    if (isSquare(word, 0)) {
        // For "e2-e4" the destination starts at 3 and ends the word; for "e7e8q" it starts at 2
        // and one letter is left for the promotion. A word such as "e4" has no second square and
        // goes on to the algebraic part.
        size_t at = 2;
        if (at < word.size() && (word[at] == '-' || word[at] == 'x')) ++at;
        if (isSquare(word, at) && (word.size() == at + 2 || word.size() == at + 3)) {
            out.coordinate = true;
            out.from = board.IndexFromCellName(word.substr(0, 2));
            out.to = word.substr(at, 2);
            if (word.size() == at + 3) {
                out.promotion = static_cast<char>(std::toupper(static_cast<unsigned char>(word.back())));
            }
            return out.promotion == 0 || std::string_view("QRBN").find(out.promotion) != std::string_view::npos;
        }
    }
    size_t at = 0;
    // Only capitals name a piece, which keeps "bxc3", a pawn from the b file, apart from "Bxc3", a
    // bishop's move.
    if (!word.empty() && std::string_view("KQRBN").find(word[0]) != std::string_view::npos) {
        out.kind = kindOfLetter(word[0]);
        at = 1;
    }
    // A pawn's promotion may be written without "=": "e8Q".
    if (out.kind == 1 && out.promotion == 0 && word.size() >= 3 &&
        std::string_view("QRBN").find(word.back()) != std::string_view::npos && isSquare(word, word.size() - 3)) {
        out.promotion = word.back();
        word.pop_back();
    }
    // The destination is always the last two characters, and the length test keeps the piece
    // letter out of it. What lies between is the origin hint: "Nbd2" gives "d2" with hint "b".
    if (word.size() < at + 2 || !isSquare(word, word.size() - 2)) return false;
    out.to = word.substr(word.size() - 2);
    // Written as i + 2 < size because the size is unsigned. Capture signs and dashes are dropped,
    // so they are never compared with the position.
    for (size_t i = at; i + 2 < word.size(); ++i) {
        const char c = word[i];
        if (c == 'x' || c == ':' || c == '-') continue;
        if (!isFile(c) && !isRank(c)) return false;
        out.hint += c;
    }
    // Two hint characters are enough for a full origin square, as in "Qh4e1".
    return out.hint.size() <= 2 && (out.promotion == 0 || std::string_view("QRBN").find(out.promotion) != std::string_view::npos);
}

}  // namespace

void cgNotation::Read(std::string_view curgame) {
    // Results of an earlier call are cleared first. The game is then played on a local board, and
    // the board this notation points to is left alone.
    moves.clear();
    startFen.clear();
    readAnything = false;
    unreadMove.clear();
    unreadReason.clear();
    cgBoard scratch;
    Words words(curgame);

    // Names the move as a player counts: "12. Nf3" for White, "12... Nf6" for Black.
    auto stop = [&](const std::string& written, const std::string& why) {
        // History entries that came with a FEN are taken off, leaving the half moves read from the
        // text.
        const size_t played = scratch.moves.size() - scratch.fenHistoryLength;
        const bool white = scratch.whiteTurnToMove();
        const bool startedWhite = played % 2 == 0 ? white : !white;
        // Counts half moves from the game's first move. A start at move 12 with White to move and
        // three half moves played gives 11 * 2 + 0 + 3 = 25, and 25 / 2 + 1 = 13 with Black to
        // move, so "13... ".
        const size_t halfMove = static_cast<size_t>(scratch.fenFullmoveNumber - 1) * 2 + (startedWhite ? 0 : 1) + played;
        unreadMove = std::to_string(halfMove / 2 + 1) + (white ? ". " : "... ") + written;
        unreadReason = why;
    };
    auto setUp = [&](const std::string& fen) {
        std::string error;
        if (!scratch.loadFEN(fen, error)) {
            unreadMove = fen;
            unreadReason = error;
            return false;
        }
        startFen = fen;
        readAnything = true;
        return true;
    };

    while (std::optional<Words::Word> word = words.next()) {
        if (word->tag) {
            // A FEN tag counts only before the first move, and a position that cannot be loaded
            // ends the reading. Other tags are passed over.
            if (word->text == "FEN" && moves.empty() && !setUp(word->value)) return;
            continue;
        }
        std::string token = word->text;
        // This is a normal end: unreadMove stays empty and any text after the result is not read.
        if (isResult(token)) return;
        // Tested before dots are stripped and moves parsed, and only while no move has been read.
        if (moves.empty() && looksLikePlacement(token)) {
            // A bare FEN: the placement and as many of the other fields as follow; moves may follow.
            std::string fen = token;
            for (int field = 1; field <= 5; ++field) {
                const size_t before = words.position();
                std::optional<Words::Word> more = words.next();
                if (!more || more->tag || !fitsFenField(field, more->text)) {
                    // The word that did not fit has already been taken, so it is put back for the
                    // main loop, where it may be the first move.
                    words.rewind(before);
                    break;
                }
                fen += " " + more->text;
            }
            if (!setUp(fen)) return;
            continue;
        }
        // A move number, also against its move ("12.Nf3", "12...Nf3").
        const size_t dot = token.rfind('.');
        // Cuts up to the last dot, so "12...Nf3" leaves "Nf3" and a lone "12." leaves nothing and
        // is skipped below. A word ending in "e.p." is exempt, as its last dot would take the move
        // with it.
        if (dot != std::string::npos && !token.ends_with("e.p.")) token.erase(0, dot + 1);
        if (token.empty() || token == "e.p.") continue;

        WrittenMove written;
        // A position that has been set up also counts as a start, because setUp sets readAnything;
        // from then on an unreadable word stops the reading even before the first move.
        if (!parseMove(token, scratch, written)) {
            // Words before the game are passed over; after its first move they end it.
            if (moves.empty() && !readAnything) continue;
            stop(token, "cannot be read as a move");
            return;
        }
        if (written.promotion != 0 && written.promotion != 'Q') {
            stop(token, "an under-promotion is not possible in this game");
            return;
        }
        // Castling leaves written.to empty; its branch in the loop never uses this value.
        const uint8_t destination = scratch.IndexFromCellName(written.to);
        cgMoveList candidates;
        for (const cgMovePtr& m : scratch.findStrictLegalMoves(scratch.whiteTurnToMove())) {
            const bool castling = dynamic_cast<const cgCastlingMove*>(m.get()) != nullptr;
            if (written.castle != WrittenMove::Castle::None) {
                // The king's destination tells the two sides apart, for either colour.
                const bool toShortSide = m->to == kG8 || m->to == kG1;
                if (castling && toShortSide == (written.castle == WrittenMove::Castle::Short)) candidates.push_back(m);
                continue;
            }
            if (m->to != destination) continue;
            if (written.coordinate) {
                // The two squares are enough, so no piece kind is compared. A king's "e1-g1"
                // therefore finds the castling move as well.
                if (m->from == written.from) candidates.push_back(m);
                continue;
            }
            // Black's pieces have negative codes, while the written kind has no sign.
            if (std::abs(scratch.squares[m->from]) != written.kind) continue;
            const std::string& origin = scratch.SquareNames[m->from];
            bool fits = true;
            // Each hint character must occur in the origin's name. Files are letters and ranks are
            // digits, so neither can be taken for the other: "b" accepts b1 and rejects f3.
            for (char c : written.hint) fits = fits && origin.find(c) != std::string::npos;
            if (fits) candidates.push_back(m);
        }
        if (candidates.empty()) {
            stop(token, written.castle != WrittenMove::Castle::None ? "castling is not possible here"
                                                                     : "no piece can make that move");
            return;
        }
        // The text must single out one move; nothing is guessed when several fit.
        if (candidates.size() > 1) {
            stop(token, "more than one piece can make that move");
            return;
        }
        // Played only after the search, whose tests read the squares as they were before the move.
        // The generated move is stored rather than one built from the text, so castling keeps its
        // rook squares.
        scratch.move(candidates.front());
        moves.push_back(candidates.front());
        readAnything = true;
    }
}

}  // namespace chess
