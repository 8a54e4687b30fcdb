#pragma once
// The moves view: the game's move list over a dimmed board, as many lines as fit with the
// latest moves in view. A drag or the arrow keys scroll it; a tap anywhere on it or its close
// button closes it (the back key reaches it through the board's dialog hub).
#include <string>
#include <vector>

#include "runtime/core/Component.h"

namespace rt {
class Text;
}

namespace game {

class MovesView : public rt::Component {
public:
    static constexpr float kLineSpacing = 1.2f;  // line height per font size, as the fonts set lines
    static constexpr float kTapPixels = 8;       // a press that moves less is a tap

    rt::Text* source = nullptr;  // the whole list, written by the board
    rt::Text* list = nullptr;    // what is shown of it
    float listHeight = 0;        // of the list's rectangle, in interface units

    void Close();
    void Scroll(int lines);
    bool IsShown() const;

    int firstLine() const { return first_; }
    int visibleLines() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }

    void onEnable() override;
    void update() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    void readSource();
    void show();
    int lastFirst() const;

    std::vector<std::string> lines_;
    std::string read_;
    int first_ = 0;
    int dragFirst_ = 0;
    bool dragged_ = false;
    float pressY_ = 0;
};

}  // namespace game
