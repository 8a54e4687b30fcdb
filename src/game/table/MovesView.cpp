/*
 * Shows a window of lines cut from the source text, with `first_` as the index of its top line.
 * Changes to the source are noticed by comparing it with the copy last read, which is then split
 * into lines again. Scrolling, dragging and new text all keep `first_` between 0 and lastFirst()
 * before show() rewrites the visible text.
 */
#include "game/table/MovesView.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/PointerEvent.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Text.h"

namespace game {

void MovesView::Close() { gameObject().setActive(false); }

bool MovesView::IsShown() const { return gameObject().activeInHierarchy(); }

int MovesView::visibleLines() const {
    if (!list || list->fontSize <= 0) return 1;
    // A list 250 high with font size 20 has lines of 24 and shows 10 of them; a partly fitting
    // line is left out.
    return std::max(1, static_cast<int>(listHeight / (list->fontSize * kLineSpacing)));
}

int MovesView::lastFirst() const { return std::max(0, lineCount() - visibleLines()); }

void MovesView::Scroll(int lines) {
    first_ = std::clamp(first_ + lines, 0, lastFirst());
    show();
}

// Opened, it shows the latest moves.
void MovesView::onEnable() {
    readSource();
    first_ = lastFirst();
    show();
}

void MovesView::update() {
    // Must be asked before the source is read again, since new lines move the end. A player who
    // has scrolled back keeps their place.
    const bool followingEnd = first_ >= lastFirst();
    if (source && source->text != read_) {
        readSource();
        if (followingEnd) first_ = lastFirst();
        // Scrolling by zero brings `first_` back into range if the list became shorter, and
        // redraws.
        Scroll(0);
    }
    if (rt::Input::keyDown(rt::Key::Up)) Scroll(-1);
    if (rt::Input::keyDown(rt::Key::Down)) Scroll(1);
}

void MovesView::onPointerDown(const rt::PointerEvent& event) {
    pressY_ = event.screenPosition.y;
    dragFirst_ = first_;
    dragged_ = false;
}

// Dragging the list up brings later lines into view, as on any phone.
void MovesView::onPointerDrag(const rt::PointerEvent& event) {
    const float moved = event.screenPosition.y - pressY_;
    // Stays set until the next press, so a drag that returns to its start does not close the view
    // as a tap.
    if (std::abs(moved) >= kTapPixels) dragged_ = true;
    if (!dragged_ || !list) return;
    const rt::Canvas* canvas = gameObject().getComponentInParent<rt::Canvas>();
    const float pixelsPerLine = list->fontSize * kLineSpacing * (canvas ? canvas->scaleFactor() : 1.0f);
    // Counts from the line at the press, not from the last event, so rounding does not add up. At
    // 48 pixels a line, a drag of 100 moves two lines.
    first_ = std::clamp(dragFirst_ + static_cast<int>(std::lround(moved / pixelsPerLine)), 0, lastFirst());
    show();
}

void MovesView::onPointerUp(const rt::PointerEvent&) {
    if (!dragged_) Close();
}

void MovesView::readSource() {
    read_ = source ? source->text : std::string();
    lines_.clear();
    std::istringstream text(read_);
    for (std::string line; std::getline(text, line);) lines_.push_back(line);
}

void MovesView::show() {
    if (!list) return;
    std::string shown;
    const int end = std::min(lineCount(), first_ + visibleLines());
    for (int i = first_; i < end; ++i) {
        if (!shown.empty()) shown += '\n';
        shown += lines_[static_cast<size_t>(i)];
    }
    list->text = shown;
}

}  // namespace game
