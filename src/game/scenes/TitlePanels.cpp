#include "game/scenes/TitlePanels.h"

#include <array>

#include "game/scenes/ArtLibrary.h"
#include "game/ui/DialogLook.h"
#include "game/ui/RoundedPanel.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

using Look = DialogLook;

constexpr rt::Color kLightSquare{0.94f, 0.92f, 0.83f, 1};  // the basic board's squares
constexpr rt::Color kDarkSquare{0.48f, 0.61f, 0.36f, 1};
constexpr float kTitleSquare = 44;

rt::GameObject& screenPanel(rt::Scene& scene, rt::GameObject& canvas, const char* name) {
    auto& o = Look::stretched(scene, canvas, name);
    o.addComponent<rt::Image>().color = Look::kBackground;
    return o;
}

void heading(rt::Scene& scene, rt::GameObject& parent, const std::string& text, float y) {
    Look::textElement(scene, parent, "Heading", text, {0, y}, {400, 56}, 36, Look::kInk, true);
}

// Two ranks of the basic board with the pieces on their home squares, drawn by the pieces art.
void titleBoard(rt::Scene& scene, rt::GameObject& parent, float y) {
    auto& board = Look::element(scene, parent, "TitleBoard", Look::kCentre, {0, y}, {8 * kTitleSquare + 12, 2 * kTitleSquare + 12});
    Look::panel(board, Look::kPanelEdge, 10, 5);
    const ArtLibrary::PiecesLook* pieces = ArtLibrary::shared().pieces("PiecesImageSetBasic");
    // Sprite order of a pieces set: black king to black pawn (0..5), white pawn to white king (6..11).
    constexpr std::array<int, 8> kBlackRank{4, 3, 2, 1, 0, 2, 3, 4};
    constexpr std::array<int, 8> kWhiteRank{7, 8, 9, 10, 11, 9, 8, 7};
    for (int row = 0; row < 2; ++row) {
        for (int file = 0; file < 8; ++file) {
            const float x = (file - 3.5f) * kTitleSquare;
            const float sy = (0.5f - row) * kTitleSquare;
            auto& square = Look::element(scene, board, "Square", Look::kCentre, {x, sy}, {kTitleSquare, kTitleSquare});
            square.addComponent<rt::Image>().color = (row + file) % 2 == 0 ? kLightSquare : kDarkSquare;
            if (!pieces) continue;
            auto& piece = Look::element(scene, square, "Piece", Look::kCentre, {0, 0}, {kTitleSquare, kTitleSquare});
            piece.addComponent<rt::Image>().sprite = pieces->sprites[row == 0 ? kBlackRank[file] : kWhiteRank[file]];
        }
    }
}

void titleLettering(rt::Scene& scene, rt::GameObject& parent, float y) {
    Look::textElement(scene, parent, "TitleShadow", "CHESS", {3, y - 4}, {420, 100}, 86, {0, 0, 0, 0.55f}, true);
    Look::textElement(scene, parent, "TitleText", "CHESS", {0, y}, {420, 100}, 86, Look::kInk, true);
    Look::textElement(scene, parent, "Subtitle", "Play the computer or a friend", {0, y - 62}, {420, 30}, 20,
                      Look::kMutedInk);
}

rt::Button& actionButton(rt::Scene& scene, rt::GameObject& parent, const TitlePanels::Action& a, rt::Vec2 position,
                         rt::Vec2 size, rt::Vec2 anchor = Look::kCentre) {
    rt::Button& b = Look::button(scene, parent, a.name, a.caption, position, size, a.color, anchor);
    b.onClick.add(a.run);
    return b;
}

}  // namespace

rt::GameObject& TitlePanels::titleScreen(rt::Scene& scene, rt::GameObject& canvas,
                                         const std::vector<Action>& mainActions,
                                         const std::vector<Action>& smallActions) {
    rt::GameObject& screen = screenPanel(scene, canvas, "TitleScreen");
    titleLettering(scene, screen, 268);
    titleBoard(scene, screen, 122);
    // The column stays centred whatever the number of buttons.
    constexpr float kStep = 74;
    const float top = -8 + (4 - static_cast<float>(mainActions.size())) * kStep / 2;
    for (size_t i = 0; i < mainActions.size(); ++i) {
        const float height = i == 0 ? 68 : Look::kButtonHeight;
        actionButton(scene, screen, mainActions[i], {0, top - static_cast<float>(i) * kStep}, {300, height});
    }
    constexpr float kSmallWidth = 136, kSmallGap = 8;
    const float row = static_cast<float>(smallActions.size()) * (kSmallWidth + kSmallGap) - kSmallGap;
    for (size_t i = 0; i < smallActions.size(); ++i) {
        const float x = -row / 2 + kSmallWidth / 2 + static_cast<float>(i) * (kSmallWidth + kSmallGap);
        rt::Button& b = actionButton(scene, screen, smallActions[i], {x, 44}, {kSmallWidth, 56}, {0.5f, 0});
        b.gameObject().findChild("Text")->getComponent<rt::Text>()->fontSize = 17;
    }
    return screen;
}

const std::vector<std::string>& TitlePanels::helpLines() {
    static const std::vector<std::string> lines{
        "Move: tap a piece, then its square, or drag it there.",
        "Castle: move the king two squares, or tap the king and then the rook.",
        "Promote: a pawn that reaches the far rank becomes a queen.",
        "Take back: open the menu during a game and take back your last move.",
        "Copy and paste: Ctrl+C copies the game as text; Ctrl+V plays a game you pasted.",
        "Back (Escape) leaves a screen or a dialog.",
    };
    return lines;
}

rt::GameObject& TitlePanels::helpScreen(rt::Scene& scene, rt::GameObject& canvas, std::function<void()> back) {
    rt::GameObject& screen = screenPanel(scene, canvas, "HelpScreen");
    heading(scene, screen, "How to play", 320);
    auto& card = Look::element(scene, screen, "HelpCard", Look::kCentre, {0, 10}, {410, 520});
    Look::panel(card, Look::kPanel);
    const std::vector<std::string>& lines = helpLines();
    const float step = 500.0f / static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        auto& t = Look::textElement(scene, card, "HelpLine", lines[i], {0, 250 - step / 2 - static_cast<float>(i) * step},
                                    {370, step - 8}, 20, Look::kInk);
        t.alignment = rt::TextAnchor::MiddleLeft;
    }
    Look::button(scene, screen, "HelpBackButton", "Back", {0, -330}, {260, Look::kButtonHeight}, Look::kSecondary)
        .onClick.add(std::move(back));
    return screen;
}

rt::GameObject& TitlePanels::loadingScreen(rt::Scene& scene, rt::GameObject& canvas) {
    rt::GameObject& screen = screenPanel(scene, canvas, "LoadingScreen");
    Look::textElement(scene, screen, "LoadingText", "Loading...", {0, 0}, {300, 50}, 28, Look::kMutedInk, true);
    return screen;
}

rt::GameObject& TitlePanels::statisticsPopup(rt::Scene& scene, rt::GameObject& canvas, std::function<void()> close) {
    rt::GameObject& popup = screenPanel(scene, canvas, "StatDialog");
    heading(scene, popup, "Statistics", 320);
    auto& card = Look::element(scene, popup, "StatCard", Look::kCentre, {0, 20}, {420, 460});
    Look::panel(card, Look::kPanel);
    constexpr std::array<const char*, 6> kColumns{"Level", "Plays", "Wins", "Losses", "Ties", "Win %"};
    constexpr std::array<float, 6> kX{-168, -104, -46, 12, 70, 142};
    constexpr std::array<float, 6> kWidth{64, 60, 56, 60, 56, 88};
    for (size_t c = 0; c < kColumns.size(); ++c) {
        Look::textElement(scene, card, "Column", kColumns[c], {kX[c], 180}, {kWidth[c], 40}, 17, Look::kMutedInk, true);
    }
    for (int level = 1; level <= 5; ++level) {
        const float y = 180 - 70.0f * static_cast<float>(level);
        auto cell = [&](size_t c, const std::string& text, bool bold) -> rt::Text* {
            return &Look::textElement(scene, card, "Cell", text, {kX[c], y}, {kWidth[c], 40}, 22, Look::kInk, bold);
        };
        cell(0, std::to_string(level), true);
        cell(1, "0", false);
        cell(2, "0", false);
        cell(3, "0", false);
        cell(4, "0", false);
        cell(5, "N/A", false);
    }
    Look::button(scene, popup, "StatCloseButton", "Close", {0, -330}, {260, Look::kButtonHeight}, Look::kSecondary)
        .onClick.add(std::move(close));
    return popup;
}

}  // namespace game
