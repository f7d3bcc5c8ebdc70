#pragma once
// WindowFit: keeps the picture laid out on the window's real size across the
// full-screen key, whatever the window manager does.
//
// SDL takes a full-screen request as done at once and lays the picture out
// for the whole display, but only a window manager makes the window that big.
// Without one (a bare X server, some kiosk set-ups) the window keeps its size
// and shows a sliver of a display-sized layout, even after going back. So
// after each toggle, once the sizes have held still for a moment, the real
// size is compared with SDL's: a window that did not grow at all is made to
// fill the display by placing it there (which needs no window manager), and
// SDL is told the size the window really has whenever the two differ.
//
// Pure logic on rectangles and times; WindowFitter carries the steps out.
namespace platform {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool SameSize(const WindowRect& o) const { return width == o.width && height == o.height; }
    bool operator==(const WindowRect&) const = default;
};

class WindowFit {
public:
    // What the window is asked to do.
    struct Step {
        enum class Kind { Nothing, EnterFullscreen, LeaveFullscreen, Place, Adopt };
        Kind kind = Kind::Nothing;
        // Place: where the window goes and its size; Adopt: the size SDL is to take.
        WindowRect rect;
        bool operator==(const Step&) const = default;
    };

    // What is known of the window at one moment.
    struct Observation {
        WindowRect sdl;      // SDL's idea of the window's position and size
        WindowRect real;     // the size the window really has (position unused)
        WindowRect display;  // the display it is on
        bool sdlFullscreen = false;
        // Whether the window may be placed over the display by moving and
        // resizing it (X, where clients place their windows; not a browser's
        // canvas or a Wayland surface).
        bool placeable = false;
        bool operator==(const Observation&) const = default;
    };

    // How long the sizes must hold still after a toggle or a step before the
    // window is judged: a window manager answers within a few frames.
    static constexpr double kSettleSeconds = 0.5;
    // Steps taken for one toggle at most, so a platform that ignores them
    // cannot keep the window busy.
    static constexpr int kMaxSteps = 3;

    // The full-screen key at time `now` (seconds).
    Step Toggle(double now, const Observation& o);
    // Once a frame; asks for a step only while a toggle is settling.
    Step Check(double now, const Observation& o);

    bool settling() const { return settling_; }
    // Full screen by placing the window over the display (no window manager did it).
    bool filledByPlacing() const { return filledByPlacing_; }

private:
    void Settle(double now, const Observation& o);
    Step Taken(double now, const Observation& o, Step step);

    bool settling_ = false;
    bool wantFull_ = false;
    bool filledByPlacing_ = false;
    WindowRect windowed_;  // where the window was before going full screen
    Observation seen_;
    double seenSince_ = 0;
    int stepsLeft_ = 0;
};

}  // namespace platform
