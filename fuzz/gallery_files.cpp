// What a gallery folder may hold: any file name gives either nothing or an
// entry that writes back to exactly that name (so the moment, the sequence
// and the place come only from digits, and no path part survives); any file
// content under a gallery name is either skipped or decodes, never a crash
// or an allocation a header asked for.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FuzzSupport.h"
#include "gallery/GalleryEntry.h"
#include "gallery/GalleryStore.h"
#include "platform/data/DataDirectory.h"
#include "platform/render/Texture2D.h"

namespace fs = std::filesystem;

namespace {

// A data folder of this process's own, removed when it ends.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("chickstyle_fuzz_gallery_" + std::to_string(getpid()));
    ScratchFolder() {
        platform::DataDirectory::SetOverride(path);
        fs::create_directories(path / "gallery");
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    auto [selector, text] = fuzzsupport::TakeSelector(data, size);

    if (selector % 2 == 0) {
        const auto entry = GalleryEntry::Parse(text);
        if (entry) {
            FUZZ_CHECK(entry->FileName() == text);
            FUZZ_CHECK(text.find('/') == std::string_view::npos && text.find("..") == std::string_view::npos);
            FUZZ_CHECK(entry->sequence >= 1 && entry->place >= 0 && entry->place <= 3);
        }
        return 0;
    }
    // The bytes as a picture the gallery finds in its folder.
    const fs::path file = Folder() / "gallery" / "look_20270103_091500.png";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    GalleryStore::ResetState();
    const auto listed = GalleryStore::List();
    FUZZ_CHECK(listed.size() <= 1);
    if (!listed.empty()) {
        auto picture = GalleryStore::Load(listed.front());
        if (picture) FUZZ_CHECK(picture->width() <= GalleryStore::kMaxSide && picture->height() <= GalleryStore::kMaxSide);
    }
    return 0;
}
