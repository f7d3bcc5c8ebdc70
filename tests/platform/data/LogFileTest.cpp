// The log file in the data folder: it gets the start-up's lines and every
// later one, stamped; it stays within its bound by turning into ".1"; a
// folder where nothing can be written costs a warning, nothing else.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/LogFile.h"
#include "support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class LogFileTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::Clear();
    }
    void TearDown() override {
        // Closed here so that the log no longer holds its file when the folder member is
        // destroyed, which happens after TearDown.
        LogFile::Close();
        Debug::Clear();
    }
    std::vector<std::string> Lines(const fs::path& file) {
        std::vector<std::string> out;
        std::istringstream in(ReadFile(file));
        // getline drops the line ends and gives no extra entry after the last one, so the size is
        // the number of lines written.
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    TempFolder folder;
};

// "yyyy-MM-dd HH:mm:ss " before each line.
std::string Text(const std::string& stamped) { return stamped.size() > 20 ? stamped.substr(20) : std::string(); }

TEST_F(LogFileTest, HoldsTheLinesBeforeAndAfterItOpened) {
    // Logged before the file exists: Open has to write out the lines Debug already holds.
    Debug::Log("Renderer: software");
    ASSERT_TRUE(LogFile::Open(folder.path()));
    Debug::Log("赋值自身instance");
    Debug::LogWarning("a damaged row");
    LogFile::Close();
    Debug::Log("after closing");
    std::vector<std::string> lines = Lines(folder / LogFile::kName);
    // The heading and three messages. The line logged after Close must be missing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Text(lines[0]).rfind("---- chickstyle", 0), 0u);
    EXPECT_EQ(Text(lines[1]), "Renderer: software");
    EXPECT_EQ(Text(lines[2]), "赋值自身instance");
    EXPECT_EQ(Text(lines[3]), "warning: a damaged row");
    // Spot checks of the stamp: index 4 is the dash after the year, index 13 the colon after the
    // hour.
    EXPECT_EQ(lines[2][4], '-');
    EXPECT_EQ(lines[2][13], ':');

    // A second run appends.
    ASSERT_TRUE(LogFile::Open(folder.path()));
    Debug::Clear();
    Debug::Log("second run");
    LogFile::Close();
    EXPECT_EQ(Text(Lines(folder / LogFile::kName).back()), "second run");
}

TEST_F(LogFileTest, StaysWithinItsBound) {
    // Small enough to be passed many times over. A stamped line here takes over 50 bytes, so a
    // thousand of them come to more than 50000.
    constexpr std::uintmax_t kBound = 4000;
    ASSERT_TRUE(LogFile::Open(folder.path(), kBound));
    for (int i = 0; i < 1000; ++i) Debug::Log("Host command ADShowNative(\"101\") " + std::to_string(i));
    LogFile::Close();
    const fs::path current = folder / LogFile::kName, older = folder / (std::string(LogFile::kName) + ".1");
    // Checked first, since file_size throws for a file that does not exist.
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(current), kBound);
    EXPECT_LE(fs::file_size(older), kBound);
    EXPECT_EQ(Text(Lines(current).back()), "Host command ADShowNative(\"101\") 999");
    // The two files hold the latest lines without a gap.
    const std::string lastOfOlder = Text(Lines(older).back()), firstOfCurrent = Text(Lines(current).front());
    // The number after the last space is the loop's counter. If the older file ends with 930, the
    // current one must start with 931, so turning over neither loses nor repeats a line.
    EXPECT_EQ(std::stoi(firstOfCurrent.substr(firstOfCurrent.rfind(' ') + 1)),
              std::stoi(lastOfOlder.substr(lastOfOlder.rfind(' ') + 1)) + 1);
}

TEST_F(LogFileTest, AFolderThatCannotBeWrittenCostsAWarningOnly) {
    // Open does not create the missing folders; it returns false and leaves the log closed.
    EXPECT_FALSE(LogFile::Open(folder / "no/such/folder"));
    EXPECT_FALSE(LogFile::IsOpen());
    EXPECT_TRUE(Debug::Contains("warning: The log file"));
    // Logging must go on in memory without a file behind it.
    Debug::Log("still logged");
    EXPECT_TRUE(Debug::Contains("still logged"));
}

}  // namespace
