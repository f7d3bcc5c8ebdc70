// Handing a picture to the player outside the game: the desktop exporter's
// folder (the XDG pictures folder, else ~/Pictures, then "Chick Style"), its
// copies (never over another file, never outside the folder), and the seam
// another build installs its own exporter through.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/host/PictureExport.h"
#include "support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    // An entry without a value was unset before the test, so it is unset again instead of being
    // left as an empty string.
    ~Environment() {
        for (auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }
    // Passing no value unsets the variable. The old value is saved only on the first call for a
    // name, so setting it twice still restores what was there before the test. It is copied into a
    // string because setenv may invalidate the pointer getenv returned.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.count(name)) {
            const char* old = getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Each case combines an environment value with the text of a user-dirs file under a temporary
// home. The file's value counts only if it is absolute once $HOME is filled in and is not the home
// itself; otherwise the result falls back to Pictures below home.
TEST(PictureExportTest, TheUsersPicturesFolderFollowsTheXdgSettings) {
    TempFolder home;
    fs::create_directories(home / ".config");
    struct Case {
        const char* name;
        std::optional<std::string> env;   // XDG_PICTURES_DIR
        std::optional<std::string> dirs;  // the user-dirs file's text
        std::string expected;             // below home, or absolute
    };
    const std::string h = home.path().string();
    const Case cases[] = {
        {"nothing set", std::nullopt, std::nullopt, h + "/Pictures"},
        {"the user-dirs file", std::nullopt, "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         h + "/Bilder"},
        {"an absolute folder", std::nullopt, "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"the home itself means none", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n", h + "/Pictures"},
        {"a relative value is ignored", std::nullopt, "XDG_PICTURES_DIR=\"photos\"\n", h + "/Pictures"},
        {"the environment first", "/mnt/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/mnt/pics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case only, so the real variables are back before the next case saves them
        // again.
        Environment env;
        env.Set("HOME", h);
        // Without this, a value from the machine running the test could point the lookup away from
        // the .config folder below the temporary home.
        env.Set("XDG_CONFIG_HOME", std::nullopt);
        env.Set("XDG_PICTURES_DIR", c.env);
        // Removes the previous case's file, so a case without text really runs without one.
        fs::remove(home / ".config/user-dirs.dirs");
        if (c.dirs) WriteFile(home / ".config/user-dirs.dirs", *c.dirs);
        // Normalising works on the text alone, so folders such as /srv/photos need not exist, and
        // a stray slash or dot makes no difference.
        EXPECT_EQ(fs::path(DesktopPictureExporter::UserPicturesFolder()).lexically_normal(),
                  fs::path(c.expected).lexically_normal());
    }
}

TEST(PictureExportTest, CopiesGoUnderChickStyleNeverOverAnotherFileNorOutside) {
    TempFolder pictures, source;
    WriteFile(source / "look.png", "PNG bytes");
    // Given its folder directly, so the player's real pictures folder is not involved.
    DesktopPictureExporter exporter(pictures.path());
    const auto first = exporter.Save(source / "look.png", "Chick Style 20270103_091500.png");
    // The same name again: the first copy stays and this one gets " (2)" before the extension.
    const auto second = exporter.Save(source / "look.png", "Chick Style 20270103_091500.png");
    // From the "Chick Style" folder, two steps up would land beside the temporary pictures folder,
    // which is where the check below looks for an escaped file. The save still succeeds, but
    // inside the folder.
    const auto sneaky = exporter.Save(source / "look.png", "../../escape.png");
    ASSERT_TRUE(first.ok && second.ok && sneaky.ok);
    const fs::path folder = pictures / "Chick Style";
    EXPECT_EQ(fs::path(first.where), folder / "Chick Style 20270103_091500.png");
    EXPECT_EQ(fs::path(second.where), folder / "Chick Style 20270103_091500 (2).png");
    EXPECT_EQ(fs::path(sneaky.where).parent_path(), folder);
    EXPECT_EQ(ReadFile(second.where), "PNG bytes");
    // Three successful saves must leave exactly three entries; a leftover working file would make
    // it four.
    int files = 0;
    for ([[maybe_unused]] auto& f : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 3);  // no temporary file left
    EXPECT_FALSE(fs::exists(pictures.path().parent_path() / "escape.png"));

    // A source that does not exist gives a failed result with a message, not an exception.
    const auto missing = exporter.Save(source / "gone.png", "x.png");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
}

// Another build (the browser's) installs its own exporter; the game asks the same way.
TEST(PictureExportTest, TheInstalledExporterServesSavingAndSharing) {
    struct Recording : PictureExporter {
        // Points at a string outside the exporter, because the exporter itself is handed over on
        // installation and the test can no longer reach it. The string must outlive the installed
        // exporter.
        std::string* log;
        explicit Recording(std::string* l) : log(l) {}
        PictureExportResult Save(const fs::path& png, const std::string& name) override {
            *log += "save " + png.filename().string() + " as " + name + ";";
            // The second value comes back to the caller as where, and need not be a path.
            return {true, "下载", {}};
        }
        bool CanShare() const override { return true; }
        PictureExportResult Share(const fs::path&, const std::string& name) override {
            *log += "share " + name + ";";
            return {true, {}, {}};
        }
    };
    Debug::SetEcho(false);
    std::string log;
    PictureExport::SetExporter(std::make_unique<Recording>(&log));
    EXPECT_TRUE(PictureExport::CanShare());
    // The path need not exist, since the recording exporter only reads its file name.
    EXPECT_EQ(PictureExport::SaveToPictures("/data/gallery/a.png", "b.png").where, "下载");
    EXPECT_TRUE(PictureExport::Share("/data/gallery/a.png", "b.png").ok);
    EXPECT_EQ(log, "save a.png as b.png;share b.png;");
    // The installed exporter is shared by the whole program, so it is taken out before log goes
    // out of scope; passing null brings back the desktop default.
    PictureExport::SetExporter(nullptr);
    EXPECT_FALSE(PictureExport::CanShare());  // the desktop default shares nothing
}

}  // namespace
