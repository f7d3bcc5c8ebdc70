#pragma once
// Linux's sound library (ALSA, which SDL's audio uses) prints its own
// complaints straight to the terminal: a machine without a sound card, or a
// desktop whose mixer set-up lacks a device, gets a dozen "ALSA lib ..." lines
// at start. RouteToLog hands them to the game's log as diagnostic lines
// instead (the game's own warning says when there is no sound). Does nothing
// where the library is absent.
namespace platform {

class AlsaMessages {
public:
    // Before the audio system starts; later calls do nothing. True when the
    // library's messages now reach the log.
    static bool RouteToLog();
};

}  // namespace platform
