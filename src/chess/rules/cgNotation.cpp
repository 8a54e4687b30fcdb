#include "chess/rules/cgNotation.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"

namespace chess {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool onBoard(const cgBoard& board, const cgSimpleMove& m) {
    return m.from < board.squares.size() && m.to < board.squares.size();
}

bool isResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Check, mate and annotation signs, and the promotion suffix ("e8=Q+" reads as "e8").
std::string withoutSuffixes(std::string token) {
    auto stripSigns = [&token] {
        while (!token.empty() && std::string_view("+#!?").find(token.back()) != std::string_view::npos) {
            token.pop_back();
        }
    };
    stripSigns();
    const size_t promotion = token.find('=');
    if (promotion != std::string::npos) token.erase(promotion);
    stripSigns();
    return token;
}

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

}  // namespace

cgNotation::cgNotation(cgBoard& fromBoard) : board(&fromBoard) {
    for (const auto& record : fromBoard.moves) AddMove(record);
}

void cgNotation::AddMove(const cgMovePtr& move) { moves.push_back(move); }

void cgNotation::AddMove(std::string_view move, NotationType notationType) {
    if (notationType != NotationType::Coordinate) return;
    if (move == "0-0" || move == "0-0-0") return;
    auto part = [move](size_t at) { return at < move.size() ? move.substr(at, 2) : std::string_view(); };
    const uint8_t from = board->IndexFromCellName(part(0));
    const uint8_t to = board->IndexFromCellName(part(3));
    moves.push_back(std::make_shared<cgSimpleMove>(from, to, 0));
}

std::string cgNotation::writeFullNotation(NotationType type, FormatType formatType) const {
    std::string text;
    if (formatType == FormatType::PGN) text += header();
    text += type == NotationType::Coordinate ? writeCoordinate() : writeAlgebraic();
    return text;
}

std::string cgNotation::header() {
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    auto tag = [](const char* name, const std::string& value) {
        return std::string(" [") + name + " \"" + value + "\"]\n";
    };
    return tag("Event", "Varnholt") + tag("Site", "Undefined site") + tag("Date", date) +
           tag("White", "Chessplayer1") + tag("Black", "Chessplayer2") + tag("Result", "1/2-1/2");
}

std::string cgNotation::writeCoordinate() const {
    std::string text;
    for (const auto& m : moves) {
        if (!onBoard(*board, *m)) continue;  // the no-move placeholder names no square
        text += board->SquareNames[m->from] + "-" + board->SquareNames[m->to] + " ";
    }
    return text;
}

std::string cgNotation::writeAlgebraic() const {
    cgBoard scratch = board->duplicate();
    scratch.revertToStart();
    const auto& names = scratch.SquareNames;
    std::string text;
    for (const auto& m : moves) {
        if (scratch.moves.size() % 2 == 0) text += std::to_string(scratch.moves.size() / 2 + 1) + ". ";
        if (!onBoard(scratch, *m)) {
            scratch.move(m);
            continue;
        }
        const int kind = std::abs(scratch.squares[m->from]);
        const bool castling = dynamic_cast<const cgCastlingMove*>(m.get()) != nullptr;
        if (kind == 1) {
            if (m->capturedType != 0) text += names[m->from][0];
        } else {
            if (!(kind == 6 && castling) && kind >= 2 && kind <= 6) text += "RNBQK"[kind - 2];
            bool anyOther = false, otherOnFile = false, otherOnRank = false;
            for (const auto& other : scratch.findLegalMoves(scratch.whiteTurnToMove())) {
                if (other->to != m->to || other->from == m->from || other->from >= scratch.squares.size()) continue;
                if (std::abs(scratch.squares[other->from]) != kind) continue;
                anyOther = true;
                otherOnFile |= names[other->from][0] == names[m->from][0];
                otherOnRank |= names[other->from][1] == names[m->from][1];
            }
            if (anyOther) {
                if (!otherOnFile) {
                    text += names[m->from][0];
                } else if (!otherOnRank) {
                    text += names[m->from].substr(1);
                } else {
                    text += names[m->from];
                }
            }
        }
        if (m->capturedType != 0) text += "x";
        if (castling) {
            text += (m->to == 58 || m->to == 2) ? "O-O-O" : "O-O";
        } else {
            text += names[m->to];
        }
        if (m->queened) text += "=Q";
        text += " ";
        scratch.move(m);
    }
    return text;
}

std::string cgNotation::getLogFriendlyNotation() const {
    std::string text = writeFullNotation(NotationType::Algebraic, FormatType::None);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '.') {
            ++i;
            continue;
        }
        auto breakAt = [&text](size_t at) { text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), '\n'); };
        if (i >= 1 && text[i - 1] == ' ') breakAt(i - 1);
        if (i >= 3 && text[i - 2] == ' ') breakAt(i - 2);
        if (i >= 4 && text[i - 3] == ' ') breakAt(i - 3);
        i += 3;
    }
    return text;
}

void cgNotation::Read(std::string_view curgame) {
    moves.clear();
    cgBoard scratch;
    size_t pos = 0;
    while (true) {
        while (pos < curgame.size() && isSpace(curgame[pos])) ++pos;
        if (pos >= curgame.size()) return;
        const size_t start = pos;
        while (pos < curgame.size() && !isSpace(curgame[pos])) ++pos;
        std::string token(curgame.substr(start, pos - start));

        bool skipped = false;
        for (auto [open, close] : {std::pair{'{', '}'}, std::pair{'[', ']'}}) {
            const size_t at = token.find(open);
            if (at == std::string::npos) continue;
            const size_t end = curgame.find(close, start + at);
            if (end == std::string_view::npos) return;
            pos = end + 1;
            skipped = true;
            break;
        }
        if (skipped) continue;
        if (isResult(token)) return;
        // A move number, also when written against its move ("12.Nf3", "12...Nf3").
        const size_t dot = token.rfind('.');
        if (dot != std::string::npos) token.erase(0, dot + 1);
        token = withoutSuffixes(token);
        if (token.size() < 2) continue;

        const bool shortCastle = token == "O-O";
        const bool longCastle = token == "O-O-O";
        const uint8_t destination = scratch.IndexFromCellName(std::string_view(token).substr(token.size() - 2));
        const int kind = kindOfLetter(token[0]);

        cgMovePtr chosen;
        cgMoveList candidates;
        for (const auto& m : scratch.findLegalMoves(scratch.whiteTurnToMove())) {
            if (shortCastle || longCastle) {
                if (!dynamic_cast<const cgCastlingMove*>(m.get())) continue;
                const bool toShortSide = m->to == 6 || m->to == 62;
                const bool toLongSide = m->to == 2 || m->to == 58;
                if ((shortCastle && toShortSide) || (longCastle && toLongSide)) {
                    chosen = m;
                    break;
                }
                continue;
            }
            if (m->from < scratch.squares.size() && std::abs(scratch.squares[m->from]) == kind &&
                m->to == destination) {
                candidates.push_back(m);
            }
        }
        if (!chosen && candidates.empty()) return;
        if (!chosen && candidates.size() == 1) chosen = candidates.front();
        if (!chosen) {
            const char hint = kind == 1 ? token[0] : token[1];
            cgMoveList byHint;
            for (const auto& m : candidates) {
                if (scratch.SquareNames[m->from].find(hint) != std::string::npos) byHint.push_back(m);
            }
            if (byHint.size() == 1) {
                chosen = byHint.front();
            } else {
                const std::string origin = token.substr(1, 2);
                for (const auto& m : candidates) {
                    if (scratch.SquareNames[m->from].find(origin) != std::string::npos) {
                        chosen = m;
                        break;
                    }
                }
            }
            if (!chosen) continue;
        }
        scratch.move(chosen);
        moves.push_back(chosen);
    }
}

}  // namespace chess
