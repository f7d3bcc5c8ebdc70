// The full-screen key against the kinds of window system: one that makes
// the window full screen, one where nothing resizes it (a bare X server),
// one where the window cannot be placed either, and one where SDL lost track
// of the window's size after going back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/WindowFit.h"

using namespace platform;
using Kind = WindowFit::Step::Kind;

namespace {

const WindowRect kDisplay{0, 0, 1280, 1024};
const WindowRect kWindow{415, 112, 450, 800};

// A window system: what the window is after each step, as SDL sees it and as
// it really is. `manager` says whether a window manager honours full screen.
struct FakeWindow {
    bool manager;
    bool placeable = true;
    WindowRect sdl = kWindow;
    WindowRect real = kWindow;
    bool full = false;

    WindowFit::Observation Observe() const { return {sdl, real, kDisplay, full, placeable}; }
    void Apply(const WindowFit::Step& s) {
        switch (s.kind) {
            case Kind::Nothing:
                break;
            case Kind::EnterFullscreen:
                // SDL takes it as done at once; only a window manager resizes the window.
                full = true;
                sdl = kDisplay;
                if (manager) real = kDisplay;
                break;
            case Kind::LeaveFullscreen:
                // Without a manager SDL goes back to the old place but keeps the
                // display's size: what the player saw was a sliver.
                full = false;
                sdl = manager ? kWindow : WindowRect{kWindow.x, kWindow.y, kDisplay.width, kDisplay.height};
                if (manager) real = kWindow;
                break;
            case Kind::Place:
                full = false;
                sdl = real = s.rect;
                break;
            case Kind::Adopt:
                full = false;
                sdl.width = real.width = s.rect.width;
                sdl.height = real.height = s.rect.height;
                break;
        }
    }
};

// Runs frames of 1/60 s for `seconds`, applying every step; the steps taken.
std::vector<WindowFit::Step> RunFrames(WindowFit& fit, FakeWindow& w, double& now, double seconds) {
    std::vector<WindowFit::Step> steps;
    for (double end = now + seconds; now < end; now += 1.0 / 60) {
        WindowFit::Step s = fit.Check(now, w.Observe());
        if (s.kind != Kind::Nothing) steps.push_back(s);
        w.Apply(s);
    }
    return steps;
}

}  // namespace

TEST(WindowFitTest, TheLayoutEndsOnTheWindowsRealSizeWhateverTheWindowSystemDoes) {
    for (bool manager : {true, false}) {
        SCOPED_TRACE(manager ? "with a window manager" : "without a window manager");
        WindowFit fit;
        FakeWindow w{manager};
        double now = 10;

        WindowFit::Step toggle = fit.Toggle(now, w.Observe());
        EXPECT_EQ(toggle.kind, Kind::EnterFullscreen);
        w.Apply(toggle);
        // Nothing is judged while the sizes may still be changing.
        EXPECT_TRUE(RunFrames(fit, w, now, WindowFit::kSettleSeconds * 0.8).empty());
        std::vector<WindowFit::Step> steps = RunFrames(fit, w, now, 3);
        if (manager) {
            EXPECT_TRUE(steps.empty());
        } else {
            // The window did not grow: it is placed over the display.
            ASSERT_EQ(steps.size(), 1u);
            EXPECT_EQ(steps[0], (WindowFit::Step{Kind::Place, kDisplay}));
            EXPECT_TRUE(fit.filledByPlacing());
        }
        EXPECT_EQ(w.real, kDisplay);
        EXPECT_TRUE(w.sdl.SameSize(w.real));
        EXPECT_FALSE(fit.settling());

        // And back: the window is where and as big as it was.
        toggle = fit.Toggle(now, w.Observe());
        const WindowFit::Step back = manager ? WindowFit::Step{Kind::LeaveFullscreen, {}} : WindowFit::Step{Kind::Place, kWindow};
        EXPECT_EQ(toggle, back);
        w.Apply(toggle);
        EXPECT_TRUE(RunFrames(fit, w, now, 3).empty());
        EXPECT_EQ(w.real, kWindow);
        EXPECT_TRUE(w.sdl.SameSize(w.real));
        EXPECT_FALSE(fit.filledByPlacing());
    }
}

// Where nobody resizes the window and it cannot be placed either, the layout
// goes back to the window's own size.
TEST(WindowFitTest, AWindowThatCannotBePlacedKeepsItsSizeAndItsLayout) {
    WindowFit fit;
    FakeWindow w{false, false};
    double now = 0;
    w.Apply(fit.Toggle(now, w.Observe()));
    std::vector<WindowFit::Step> steps = RunFrames(fit, w, now, 3);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], (WindowFit::Step{Kind::Adopt, {0, 0, 450, 800}}));
    EXPECT_TRUE(w.sdl.SameSize(kWindow));
    EXPECT_FALSE(fit.filledByPlacing());
}

// Two quick presses without a window manager: SDL believes the window is the
// display's size after going back; it is told the real size.
TEST(WindowFitTest, SdlIsToldTheRealSizeWhenItLostTrack) {
    WindowFit fit;
    FakeWindow w{false};
    double now = 0;
    w.Apply(fit.Toggle(now, w.Observe()));
    now += 0.1;
    w.Apply(fit.Toggle(now, w.Observe()));
    ASSERT_FALSE(w.sdl.SameSize(w.real));
    std::vector<WindowFit::Step> steps = RunFrames(fit, w, now, 3);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], (WindowFit::Step{Kind::Adopt, {0, 0, 450, 800}}));
    EXPECT_EQ(w.sdl, kWindow);
    EXPECT_FALSE(w.full);
}

// A window system that ignores every step: a few tries, then the fitter stops.
TEST(WindowFitTest, GivesUpOnAWindowThatIgnoresEveryStep) {
    WindowFit fit;
    WindowFit::Observation stuck{kDisplay, kWindow, kDisplay, true, true};
    fit.Toggle(0, {kWindow, kWindow, kDisplay, false, true});
    int steps = 0;
    for (double now = 0; now < 30; now += 1.0 / 60)
        if (fit.Check(now, stuck).kind != Kind::Nothing) ++steps;
    EXPECT_EQ(steps, WindowFit::kMaxSteps);
    EXPECT_FALSE(fit.settling());
}
