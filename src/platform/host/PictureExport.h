#pragma once
// Handing one of the game's pictures to the player outside the game: on the
// desktop a copy in the user's pictures folder (under "Chick Style"), in a
// browser a download, on a phone the gallery or a share sheet. The game asks
// through this one seam; each build installs the exporter it has.
//
// The default is the desktop exporter on the user's pictures folder;
// headless runs put the copies under their data folder instead, so that
// automated play never writes into a user's home.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

struct PictureExportResult {
    bool ok = false;
    // Where the copy went, for the player (a folder, "浏览器的下载"), when ok.
    std::string where;
    // Why not, for the log, when not ok.
    std::string error;
};

class PictureExporter {
public:
    virtual ~PictureExporter() = default;
    // Keeps a copy of the PNG file `png`, offered under `fileName`.
    virtual PictureExportResult Save(const std::filesystem::path& png, const std::string& fileName) = 0;
    // Whether Share can hand the picture to other apps.
    virtual bool CanShare() const { return false; }
    virtual PictureExportResult Share(const std::filesystem::path& png, const std::string& fileName);
};

class PictureExport {
public:
    static PictureExportResult SaveToPictures(const std::filesystem::path& png, const std::string& fileName);
    static bool CanShare();
    static PictureExportResult Share(const std::filesystem::path& png, const std::string& fileName);

    // The exporter to use from now on (owned here); null: the default again.
    static void SetExporter(std::unique_ptr<PictureExporter> exporter);
    static PictureExporter& Exporter();

    // `name` as a plain file name: no folders, no leading dot, nothing a
    // file system treats specially ("picture.png" when nothing is left).
    static std::string SafeFileName(const std::string& name);
};

// Copies into `<pictures folder>/Chick Style/`, never over an existing file
// ("name (2).png" and so on), through a temporary file renamed into place.
class DesktopPictureExporter : public PictureExporter {
public:
    // `picturesFolder` empty: the user's (see UserPicturesFolder).
    explicit DesktopPictureExporter(std::filesystem::path picturesFolder = {});

    PictureExportResult Save(const std::filesystem::path& png, const std::string& fileName) override;

    // The folder the copies go to: `<pictures folder>/Chick Style`.
    std::filesystem::path Destination() const;

    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of the user-dirs file
    // ($XDG_CONFIG_HOME, default ~/.config, "/user-dirs.dirs"; "$HOME/..."
    // expanded), else ~/Pictures.
    static std::filesystem::path UserPicturesFolder();

    static constexpr const char* kSubfolder = "Chick Style";

private:
    std::filesystem::path picturesFolder_;
};

}  // namespace platform
