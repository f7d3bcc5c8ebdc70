/*
 * Routes save and share requests to one installed exporter and logs how they went; failures come
 * back as a result with an error text. The desktop exporter is created on first use when none is
 * installed. Its Save works out the folder, cleans the offered name, picks a free one, writes the
 * bytes to a temporary file and renames that into place, so a half-written picture never carries
 * the final name.
 */
#include "platform/host/PictureExport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Debug.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::unique_ptr<PictureExporter>& Installed() {
    static std::unique_ptr<PictureExporter> exporter;
    return exporter;
}

// An unset variable and an empty one look the same to callers, who treat both as absent.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The value of `key="..."` in a user-dirs file, "$HOME" expanded; empty if absent.
std::string UserDirsValue(const fs::path& file, const std::string& key, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // Including the "=" in the comparison stops a longer key with the same beginning from
        // matching. The first match wins: with home "/home/u", the value "$HOME/Pics" in quotes
        // loses them and becomes "/home/u/Pics".
        if (line.compare(start, key.size() + 1, key + "=") != 0) continue;
        std::string value = line.substr(start + key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

// `folder/name`, or "stem (n).ext" for the first n that is free.
fs::path FreeName(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::path candidate = folder / name;
    const std::string stem = fs::path(name).stem().string(), ext = fs::path(name).extension().string();
    // With "cat.png" and "cat (2).png" present, n = 2 yields a taken name and n = 3 yields "cat
    // (3).png", which ends the loop.
    for (int n = 2; fs::exists(candidate, ec) && n < 10000; ++n)
        candidate = folder / (stem + " (" + std::to_string(n) + ")" + ext);
    return candidate;
}

}  // namespace

PictureExportResult PictureExporter::Share(const fs::path&, const std::string&) {
    return {false, {}, "sharing is not offered by this build"};
}

PictureExportResult PictureExport::SaveToPictures(const fs::path& png, const std::string& fileName) {
    PictureExportResult r = Exporter().Save(png, fileName);
    if (r.ok)
        Debug::Log("Picture saved for the player: " + r.where);
    else
        Debug::LogWarning("Picture not saved for the player (" + png.filename().string() + "): " + r.error);
    return r;
}

bool PictureExport::CanShare() { return Exporter().CanShare(); }

PictureExportResult PictureExport::Share(const fs::path& png, const std::string& fileName) {
    PictureExportResult r = Exporter().Share(png, fileName);
    if (!r.ok) Debug::LogWarning("Picture not shared (" + png.filename().string() + "): " + r.error);
    return r;
}

std::string PictureExport::SafeFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        // The unsigned cast matters: where char is signed, UTF-8 bytes would be negative, count as
        // control characters and turn into underscores. Separators are replaced before leading
        // dots are stripped, so "../a:b.png" becomes ".._a_b.png" and then "_a_b.png".
        const bool bad = c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
        out += bad ? '_' : c;
    }
    while (!out.empty() && out.front() == '.') out.erase(out.begin());
    if (out.empty()) out = "picture.png";
    return out;
}

void PictureExport::SetExporter(std::unique_ptr<PictureExporter> exporter) { Installed() = std::move(exporter); }

PictureExporter& PictureExport::Exporter() {
    // This also covers SetExporter(nullptr). The returned reference holds only until the exporter
    // is replaced.
    if (!Installed()) Installed() = std::make_unique<DesktopPictureExporter>();
    return *Installed();
}

DesktopPictureExporter::DesktopPictureExporter(fs::path picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

fs::path DesktopPictureExporter::Destination() const {
    return (picturesFolder_.empty() ? UserPicturesFolder() : picturesFolder_) / kSubfolder;
}

fs::path DesktopPictureExporter::UserPicturesFolder() {
    const std::string home = Env("HOME");
    if (std::string env = Env("XDG_PICTURES_DIR"); !env.empty()) return env;
    const std::string config = Env("XDG_CONFIG_HOME");
    const fs::path dirs = (config.empty() ? fs::path(home) / ".config" : fs::path(config)) / "user-dirs.dirs";
    // Trailing slashes are cut so that "$HOME/", expanded to "/home/u/", equals the home folder in
    // the test below. A lone "/" is kept.
    std::string value = UserDirsValue(dirs, "XDG_PICTURES_DIR", home);
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    // A relative value or the home folder itself means "not set".
    if (!value.empty() && fs::path(value).is_absolute() && fs::path(value) != fs::path(home)) return value;
    return fs::path(home.empty() ? "." : home) / "Pictures";
}

PictureExportResult DesktopPictureExporter::Save(const fs::path& png, const std::string& fileName) {
    std::error_code ec;
    const fs::path folder = Destination();
    fs::create_directories(folder, ec);
    // The folder's presence decides, not the error from creating it.
    if (!fs::is_directory(folder, ec)) return {false, {}, "cannot make the folder " + folder.string()};
    std::ifstream in(png, std::ios::binary);
    if (!in) return {false, {}, "cannot read " + png.string()};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const fs::path target = FreeName(folder, PictureExport::SafeFileName(fileName));
    // The temporary file sits in the destination folder, so the rename stays within one directory.
    const fs::path temp = folder / ("." + target.filename().string() + ".part");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bytes.str();
        // Closing flushes the buffer, so a late write failure shows in the stream state tested
        // next.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return {false, {}, "cannot write into " + folder.string()};
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return {false, {}, "cannot name the copy " + target.string()};
    }
    return {true, target.string(), {}};
}

}  // namespace platform
