// The sound library's own complaints land in the game's log, not on the
// terminal: opening a sound device that does not exist makes ALSA complain
// through its real path, whatever sound cards the machine has.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "platform/audio/AlsaMessages.h"
#include "platform/core/Debug.h"

using namespace platform;

TEST(AlsaMessagesTest, TheLibrarysComplaintsGoToTheLogNotTheTerminal) {
    void* lib = SDL_LoadObject("libasound.so.2");
    if (!lib) GTEST_SKIP() << "no ALSA library here";
    using Open = int (*)(void**, const char*, int, int);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(SDL_LoadFunction(lib, "snd_pcm_open"));
    auto close = reinterpret_cast<Close>(SDL_LoadFunction(lib, "snd_pcm_close"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(AlsaMessages::RouteToLog());
    Debug::SetEcho(false);
    Debug::Clear();

    // The terminal (standard error) is caught in a file while ALSA complains.
    FILE* caught = tmpfile();
    ASSERT_NE(caught, nullptr);
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(caught), STDERR_FILENO);
    void* pcm = nullptr;
    const int result = open(&pcm, "chickstyle_no_such_device", 0 /* playback */, 0);
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    ::close(saved);
    if (result == 0 && pcm && close) close(pcm);

    EXPECT_LT(result, 0);
    rewind(caught);
    std::string terminal;
    for (int c; (c = fgetc(caught)) != EOF;) terminal += static_cast<char>(c);
    fclose(caught);
    EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
    EXPECT_TRUE(Debug::Contains("ALSA lib")) << "the complaint is in the log";
    EXPECT_TRUE(Debug::Contains("chickstyle_no_such_device"));
    Debug::Clear();
}
