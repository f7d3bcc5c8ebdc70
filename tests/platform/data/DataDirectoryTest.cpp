/*
 * Checks where the data directory is placed, driving the choice through environment variables and
 * an explicit override. ScopedEnv swaps a variable for the length of a block and puts the former
 * state back, so its changes do not leak into later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "platform/data/DataDirectory.h"

using platform::DataDirectory;
namespace fs = std::filesystem;

namespace {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, since the setenv below may invalidate the pointer; an optional without a value
        // records that the variable was not set.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsXdgDataHomeElseHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataDirectory::Default(), fs::path("/data/xdg/chickstyle"));
    }
    for (const char* unusable : {"", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(DataDirectory::Default(), fs::path("/home/player/.local/share/chickstyle")) << unusable;
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataDirectory::Default(), fs::path("/home/player/.local/share/chickstyle"));
}

TEST(DataDirectory, OverrideIsCreatedAndUsed) {
    TempFolder temp;
    const fs::path wanted = temp / "nested/data";
    DataDirectory::SetOverride(wanted);
    EXPECT_EQ(DataDirectory::Get(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    // An empty path lifts the override, so Get goes back to the environment.
    DataDirectory::SetOverride({});
    ScopedEnv xdg("XDG_DATA_HOME", temp.path().c_str());
    EXPECT_EQ(DataDirectory::Get(), temp / "chickstyle");
    EXPECT_TRUE(fs::is_directory(temp / "chickstyle"));
}

}  // namespace
