#pragma once
// The gallery of finished looks on disk: every final capture kept as a PNG
// in "gallery/" under the data folder, named by its moment (GalleryEntry),
// renamed once the contest has placed it. At most kMaxPictures are kept: a
// capture beyond that is not stored (the player is told and can make room);
// pictures are never thrown away behind the player's back.
//
// Whatever else the folder holds is left alone: files with other names,
// files that do not start as a PNG of a sane size, and pictures that do not
// decode are skipped with a log line, never a crash.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gallery/GalleryEntry.h"

namespace platform {
class Texture2D;
}

class GalleryStore {
public:
    static constexpr int kMaxPictures = 100;
    // Larger pictures are not the game's: never decoded.
    static constexpr int kMaxSide = 4096;

    // DataDirectory::Get() / "gallery".
    static std::filesystem::path Folder();

    // The gallery's pictures, newest first.
    static std::vector<GalleryEntry> List();

    enum class Outcome { Saved, Full, Failed };
    struct SaveResult {
        Outcome outcome = Outcome::Failed;
        GalleryEntry entry;
    };
    // Keeps `picture` as the capture taken `when` (a free sequence number in
    // that second), written to a temporary file and renamed into place. The
    // saved entry waits for its contest place (RecordPlace).
    static SaveResult Save(const platform::Texture2D& picture, platform::DateTime when);

    // Gives the capture saved last in this run its contest place (1 to 3),
    // once: false when there is none waiting or the rename fails.
    static bool RecordPlace(int place);

    static bool Delete(const GalleryEntry& entry);

    // The picture, or nullptr (logged) when it is missing, not a PNG of a
    // sane size or does not decode.
    static std::shared_ptr<platform::Texture2D> Load(const GalleryEntry& entry);
    // Without decoding: the PNG signature, an image header of a sane size and
    // chunks that reach IEND inside the file.
    static bool LooksLikePicture(const std::filesystem::path& file);

    // The capture waiting for its place, if any (tests, the driver).
    static std::optional<GalleryEntry> Waiting();
    static void ResetState();

private:
    static inline std::optional<GalleryEntry> waiting_;
    // Pictures found not to decode in this run: listed no more.
    static inline std::set<std::string> damaged_;
};
