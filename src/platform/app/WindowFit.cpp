#include "platform/app/WindowFit.h"

namespace platform {

void WindowFit::Settle(double now, const Observation& o) {
    settling_ = true;
    seen_ = o;
    seenSince_ = now;
}

WindowFit::Step WindowFit::Taken(double now, const Observation& o, Step step) {
    --stepsLeft_;
    Settle(now, o);
    return step;
}

WindowFit::Step WindowFit::Toggle(double now, const Observation& o) {
    stepsLeft_ = kMaxSteps;
    Settle(now, o);
    if (filledByPlacing_) {
        filledByPlacing_ = false;
        wantFull_ = false;
        return {Step::Kind::Place, windowed_};
    }
    if (o.sdlFullscreen) {
        wantFull_ = false;
        return {Step::Kind::LeaveFullscreen, {}};
    }
    wantFull_ = true;
    windowed_ = {o.sdl.x, o.sdl.y, o.real.width, o.real.height};
    return {Step::Kind::EnterFullscreen, {}};
}

WindowFit::Step WindowFit::Check(double now, const Observation& o) {
    if (!settling_) return {};
    if (!(o == seen_)) {
        seen_ = o;
        seenSince_ = now;
        return {};
    }
    if (now - seenSince_ < kSettleSeconds) return {};
    if (stepsLeft_ <= 0) {
        settling_ = false;
        return {};
    }
    // Nobody made the window bigger (had a window manager done so, even to a
    // size of its own choosing, the window would have changed): fill the
    // display by placing the window over it.
    if (wantFull_ && !filledByPlacing_ && o.placeable && o.real.SameSize(windowed_) && !o.real.SameSize(o.display)) {
        filledByPlacing_ = true;
        return Taken(now, o, {Step::Kind::Place, o.display});
    }
    if (!o.sdl.SameSize(o.real)) return Taken(now, o, {Step::Kind::Adopt, {0, 0, o.real.width, o.real.height}});
    settling_ = false;
    return {};
}

}  // namespace platform
