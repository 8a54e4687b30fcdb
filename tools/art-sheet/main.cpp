// art-sheet: writes contact sheets of every generated set as PNG files, so the
// art can be looked at, and prints how long each item takes to generate.
//
//   art-sheet OUTPUT_DIR
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "game/art/ArtCatalogue.h"

using game::ArtCatalogue;
using game::BoardArt;
using game::PiecesArt;
using game::Pixmap;

namespace {

bool savePng(const Pixmap& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels instead of copying them, so the image must stay alive
    // until SDL_FreeSurface below. The const_cast is there because SDL takes a non-const pointer;
    // saving only reads. A row takes width * 4 bytes, and each pixel is one 32-bit value with red
    // in its highest byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "art-sheet: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    // SDL accepts a null surface here, so the failed case needs no branch of its own.
    SDL_FreeSurface(surface);
    if (ok) std::printf("wrote %s\n", file.c_str());
    return ok;
}

double millisecondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sprite index of a piece letter as in a FEN placement ("K" white king, "p" black pawn).
int spriteOf(char letter) {
    // The order of the letters is the order of the sprites, and it differs between the colours:
    // black takes 0 to 5 from king to pawn, white 6 to 11 from pawn to king. So 'n' gives 3, while
    // 'N' gives 6 + 2 = 8.
    const std::string black = "kqbnrp", white = "PRNBQK";
    if (auto i = black.find(letter); i != std::string::npos) return static_cast<int>(i);
    if (auto i = white.find(letter); i != std::string::npos) return 6 + static_cast<int>(i);
    return -1;
}

// A board with its frame, its squares (rank 8 at the top) and the pieces of a
// FEN placement, `square` pixels per square.
Pixmap boardPicture(const BoardArt& board, const PiecesArt& pieces, const std::string& placement, int square) {
    // The frame is given in squares and rounded to whole pixels once, so the border, the squares
    // and the pieces all use the same offset.
    int frame = static_cast<int>(std::lround(ArtCatalogue::kBorderSquares * square));
    int size = 8 * square + 2 * frame;
    Pixmap out(size, size, 0xFFFFFFFF);
    out.blend(board.border.resized(size, size), 0, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // Drawing goes from the top down but ranks count from the bottom, both from 1: r = 0
            // is row 8, and the bottom left square, r = 7 and c = 0, is row 1, column 1.
            int rowNumber = 8 - r, colNumber = c + 1;  // rows follow ranks, columns files
            out.blend(board.spriteFor(rowNumber, colNumber).resized(square, square), frame + c * square,
                      frame + r * square);
        }
    // In "r1bqk2r" the first rook lands in column 0, the 1 skips column 1, b, q and k take 2 to 4,
    // the 2 skips to 7, and the last rook takes 7. A letter without a sprite draws nothing but
    // still uses up its column.
    int row = 0, col = 0;
    for (char ch : placement) {
        if (ch == '/') {
            ++row;
            col = 0;
        } else if (ch >= '1' && ch <= '8') {
            col += ch - '0';
        } else {
            if (int sprite = spriteOf(ch); sprite >= 0)
                out.blend(pieces.sprites[static_cast<size_t>(sprite)].resized(square, square), frame + col * square,
                          frame + row * square);
            ++col;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art-sheet OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code error;
    // With an error code the call does not throw, and a directory that already exists is no error.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "art-sheet: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    ArtCatalogue& art = ArtCatalogue::shared();
    double total = 0;
    // The total adds up only the calls timed here. They all run before the first sheet is drawn,
    // so scaling, blending and PNG writing are not counted.
    auto timed = [&](const std::string& what, const std::function<void()>& work) {
        double ms = millisecondsOf(work);
        total += ms;
        std::printf("%-28s %7.1f ms\n", what.c_str(), ms);
    };
    for (const std::string& name : ArtCatalogue::piecesSetNames()) timed(name, [&] { art.piecesSet(name); });
    for (const std::string& name : ArtCatalogue::boardSetNames()) timed(name, [&] { art.boardSet(name); });
    timed("overlays", [&] { art.overlays(); });
    timed("interface sounds", [&] { art.interfaceSounds(); });
    timed("title music", [&] { art.titleMusic(); });
    timed("game music", [&] { art.gameMusic(); });
    std::printf("%-28s %7.1f ms\n", "everything", total);

    const std::string game = "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R";
    // Each result is joined with &=, which still calls savePng after an earlier failure: one bad
    // file does not stop the other sheets, but the program then exits with 1.
    bool ok = true;
    const int square = 48;
    for (const std::string& piecesName : ArtCatalogue::piecesSetNames()) {
        const PiecesArt& pieces = *art.piecesSet(piecesName);
        // Full size on the default board's two colours, then at phone size on every board.
        const BoardArt& basic = *art.boardSet(ArtCatalogue::boardSetNames().front());
        const int big = ArtCatalogue::kPixelsPerSquare;
        const auto& boards = ArtCatalogue::boardSetNames();
        // Phone size: two boards side by side, each with a row on dark and a row on light squares.
        int boardRows = static_cast<int>((boards.size() + 1) / 2);
        // Five boards need (5 + 1) / 2 = 3 rows of 2 * 48 pixels, below the two full-size rows and
        // a gap of 8. With two or more boards the right-hand one ends at 25 * 48 = 1200 pixels, so
        // big must be at least 100 for it to fit in the width.
        Pixmap sheet(12 * big, 2 * big + boardRows * 2 * square + 8, 0xFFFFFFFF);
        for (int i = 0; i < 12; ++i)
            for (int r = 0; r < 2; ++r) {
                // The column switches between 1 and 2 with i + r, so every sprite appears once on
                // each of the two squares.
                Pixmap cell = basic.spriteFor(1, 1 + (i + r) % 2).resized(big, big);
                cell.blend(pieces.sprites[static_cast<size_t>(i)], 0, 0);
                sheet.blend(cell, i * big, r * big);
            }
        for (size_t b = 0; b < boards.size(); ++b) {
            const BoardArt& board = *art.boardSet(boards[b]);
            // Even boards go left and odd ones right. The 13 is twelve sprites and one empty
            // square between the boards: board 3 starts at x = 13 * 48 = 624, one board row down.
            int left = static_cast<int>(b % 2) * 13 * square;
            int top = 2 * big + 8 + static_cast<int>(b / 2) * 2 * square;
            for (int i = 0; i < 12; ++i)
                for (int r = 0; r < 2; ++r) {
                    Pixmap cell = board.spriteFor(3 + r, 2 + i).resized(square, square);
                    cell.blend(pieces.sprites[static_cast<size_t>(i)].resized(square, square), 0, 0);
                    sheet.blend(cell, left + i * square, top + r * square);
                }
        }
        ok &= savePng(sheet, dir / ("pieces-" + piecesName + ".png"));
    }
    const auto& boards = ArtCatalogue::boardSetNames();
    const auto& piecesSets = ArtCatalogue::piecesSetNames();
    Pixmap first = boardPicture(*art.boardSet(boards[0]), *art.piecesSet(piecesSets[0]), game, square);
    // The first picture is drawn only to be measured. The size of a picture depends on the square
    // size and the shared border width alone, so one width serves for all, with 8 pixels between
    // neighbours.
    int cell = first.width + 8;
    Pixmap grid(static_cast<int>(boards.size()) * cell, static_cast<int>(piecesSets.size()) * cell, 0xFFFFFFFF);
    for (size_t p = 0; p < piecesSets.size(); ++p)
        for (size_t b = 0; b < boards.size(); ++b)
            grid.blend(boardPicture(*art.boardSet(boards[b]), *art.piecesSet(piecesSets[p]), game, square),
                       static_cast<int>(b) * cell, static_cast<int>(p) * cell);
    ok &= savePng(grid, dir / "boards.png");

    const game::OverlayArt& marks = art.overlays();
    // The order here is the order of the columns. The particle is left out because it is centred
    // instead of laid over the square from its corner, and it takes the fifth column.
    const Pixmap* overlays[] = {&marks.lastMove, &marks.legalTarget, &marks.selected, &marks.check};
    const BoardArt& basic = *art.boardSet(boards[0]);
    const int big = ArtCatalogue::kPixelsPerSquare;
    Pixmap overlaySheet(5 * big, 2 * big, 0xFFFFFFFF);
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < 2; ++r) {
            Pixmap c = basic.spriteFor(1, 1 + r).resized(big, big);
            if (i < 4)
                c.blend(*overlays[i], 0, 0);
            else
                c.blend(marks.particle, (big - marks.particle.width) / 2, (big - marks.particle.height) / 2);
            overlaySheet.blend(c, i * big, r * big);
        }
    ok &= savePng(overlaySheet, dir / "overlays.png");
    return ok ? 0 : 1;
}
