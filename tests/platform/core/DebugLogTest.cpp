// Where a log line goes: the kept lines (the driver's `log`) and the file
// get every line; the terminal gets warnings and errors, and the rest only
// when verbose; a log switched off drops only the diagnostic lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"

using namespace platform;

namespace {

// Catches what Debug sends to the terminal and to the file in two vectors. The sinks capture this
// fixture while Debug outlives it, so TearDown has to remove them; a later log line would
// otherwise write into destroyed vectors.
class DebugLogTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::Clear();
        Debug::SetEcho(true);
        // The line is copied into a string, since a string_view does not own its text.
        Debug::SetTerminal([this](std::string_view l) { terminal.emplace_back(l); });
        Debug::SetFile([this](std::string_view l) { file.emplace_back(l); });
    }
    // Also puts back the verbose, enabled and echo settings, which the tests change for the whole
    // process.
    void TearDown() override {
        Debug::SetTerminal(nullptr);
        Debug::SetFile(nullptr);
        Debug::SetVerbose(false);
        Debug::SetEnabled(true);
        Debug::SetEcho(false);
        Debug::Clear();
    }
    std::vector<std::string> terminal, file;
};

TEST_F(DebugLogTest, EachLevelReachesItsSinks) {
    struct Case {
        bool verbose, enabled;
        Debug::Level level;
        bool kept, onTerminal;
    };
    // Verbose does not override a log that is switched off: an Info line is then dropped even with
    // verbose on, while an Error still reaches every sink.
    const Case cases[] = {
        {false, true, Debug::Level::Info, true, false},    {false, true, Debug::Level::Warning, true, true},
        {false, true, Debug::Level::Error, true, true},    {true, true, Debug::Level::Info, true, true},
        {true, true, Debug::Level::Warning, true, true},   {false, false, Debug::Level::Info, false, false},
        {true, false, Debug::Level::Info, false, false},   {false, false, Debug::Level::Error, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "verbose " << c.verbose << ", enabled " << c.enabled << ", level "
                                        << static_cast<int>(c.level));
        // All three records are emptied for each case, so the comparisons below see just the one
        // line written.
        terminal.clear();
        file.clear();
        Debug::Clear();
        Debug::SetVerbose(c.verbose);
        Debug::SetEnabled(c.enabled);
        Debug::Write(c.level, "赋值自身instance");
        // Info lines carry no prefix, the other levels do, and the text after it must come through
        // unchanged, non-ASCII characters included.
        const std::string line = std::string(c.level == Debug::Level::Info      ? ""
                                             : c.level == Debug::Level::Warning ? "warning: "
                                                                                : "error: ") +
                                 "赋值自身instance";
        EXPECT_EQ(Debug::Lines(), c.kept ? std::vector<std::string>{line} : std::vector<std::string>{});
        EXPECT_EQ(file, Debug::Lines()) << "the file gets what is kept";
        EXPECT_EQ(terminal, c.onTerminal ? std::vector<std::string>{line} : std::vector<std::string>{});
    }
}

TEST_F(DebugLogTest, EchoOffKeepsTheTerminalSilentButNotTheLog) {
    Debug::SetEcho(false);
    // With verbose on, the Info line would reach the terminal too, so its silence can only come
    // from echo being off.
    Debug::SetVerbose(true);
    Debug::LogError("broken");
    Debug::Log("SISTEMSKI BACK PRITISNUT");
    EXPECT_TRUE(terminal.empty());
    EXPECT_EQ(file, (std::vector<std::string>{"error: broken", "SISTEMSKI BACK PRITISNUT"}));
    EXPECT_TRUE(Debug::Contains("SISTEMSKI"));
}

}  // namespace
