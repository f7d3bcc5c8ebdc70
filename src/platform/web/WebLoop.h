#pragma once
// The browser build's window: the window loop's frames run on the
// browser's frame callback (emscripten_set_main_loop) instead of our own
// loop, the store lives on browser storage, the host is the page's, and the
// page's text field follows the game's focused input field.
namespace platform {

class WebLoop {
public:
    // Starts the game and hands the frames to the browser; does not return
    // (the page keeps running). The exit code when no window could be made.
    static int Run();

private:
    static void Frame();
    static void FollowTextInput();
    static void MarkProgress();
};

}  // namespace platform
