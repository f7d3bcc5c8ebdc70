#pragma once
// The player's copy of a picture in the browser: "save" downloads the PNG
// (the file named as the desktop copy is), and where the browser can hand
// files to other apps (navigator.share with files), "share" does that.
#include "platform/host/PictureExport.h"

namespace platform {

class WebPictureExporter : public PictureExporter {
public:
    PictureExportResult Save(const std::filesystem::path& png, const std::string& fileName) override;
    // navigator.canShare({files: [a PNG]}), asked each time: a page may move
    // to a window where it no longer can.
    bool CanShare() const override;
    PictureExportResult Share(const std::filesystem::path& png, const std::string& fileName) override;

    // What the player is told a saved picture went to.
    static constexpr const char* kWhere = "浏览器的下载";
};

}  // namespace platform
