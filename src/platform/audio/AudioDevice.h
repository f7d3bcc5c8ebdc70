#pragma once
// AudioDevice: the one SDL_mixer device of the process, opened on first use
// (headless runs get SDL's dummy driver). If no device can be opened it logs
// once and everything goes on silently: sources keep their state, and the
// play log below still records what would have been heard.
//
// The play log lets tests and the automation driver see which sounds played.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClip;
class AudioSource;

struct PlayRecord {
    std::string clip;    // clip name ("buttonClick")
    std::string path;    // clip path under assets/
    std::string source;  // name of the source's object
    bool oneShot = false;
    bool muted = false;  // played while the source was muted (so not heard)
    double time = 0;     // Time::timeAsDouble when it started
};

class AudioDevice {
public:
    // Opens the device once; true when sound can be heard.
    static bool Open();
    static bool IsOpen();
    // Halts everything and closes the device (tests, shutdown).
    static void Close();

    // Window focus lost / regained: every channel pauses and resumes.
    static void PauseAll(bool paused);
    static bool IsPaused();

    static const std::vector<PlayRecord>& Plays();
    static void ClearPlays();
    // How many plays of the clip named `clipName` the log holds.
    static int PlayCount(std::string_view clipName);

    // ---- used by AudioSource ----
    // Starts `clip` on a free channel; returns the channel and sets `token`
    // (the channel's current owner mark), or -1 when silent.
    static int Start(const AudioClip& clip, bool loop, float volume, long long& token);
    // Acts only when the channel still plays what `token` started.
    static void Halt(int channel, long long token);
    static void SetVolume(int channel, long long token, float volume);
    static bool IsChannelPlaying(int channel, long long token);
    // 0..1, or -1 when the channel plays something else or nothing.
    static float ChannelVolume(int channel, long long token);
    static void Record(PlayRecord record);
    static void Install();
};

}  // namespace platform
