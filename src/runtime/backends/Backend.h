#pragma once
// What the frame loop needs from a backend: this frame's input, a surface to draw on, and
// showing the finished frame.

namespace rt {

class Renderer;

class Backend {
public:
    virtual ~Backend() = default;

    // Feeds Input with the events since the last frame (its edges are already cleared).
    virtual void pollInput() = 0;
    // The surface to draw this frame on; none when this frame is not drawn.
    virtual Renderer* renderer() = 0;
    virtual void present() = 0;
};

}  // namespace rt
