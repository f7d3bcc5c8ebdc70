/*
 * Keeps the gallery as PNG files whose names hold all their data, so List reads the folder afresh
 * instead of keeping an index. Save lists the folder, picks a stem, writes a hidden temporary file
 * and renames it, then remembers the entry in waiting_ so that RecordPlace can rename that file
 * with its place. Load decodes one picture; a failure to decode puts its stem in damaged_, and
 * List skips it from then on. Both waiting_ and damaged_ are static and last until ResetState
 * clears them.
 */
#include "gallery/GalleryStore.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/data/DataDirectory.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture2D.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Sorts by time and then by sequence, both descending: within one second, picture 3 comes before
// picture 2.
bool Newer(const GalleryEntry& a, const GalleryEntry& b) {
    if (a.taken.SecondsSince(b.taken) != 0) return a.taken.SecondsSince(b.taken) > 0;
    return a.sequence > b.sequence;
}

}  // namespace

fs::path GalleryStore::Folder() { return DataDirectory::Get() / "gallery"; }

bool GalleryStore::LooksLikePicture(const fs::path& file) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then the
    // width (4) and height (4). A shorter file fails the read.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return false;
    if (std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return false;
    const uint32_t w = BigEndian(head + 16), h = BigEndian(head + 20);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
    // The chunks, without inflating them: each must fit in the file, up to
    // IEND (a picture cut short by a crash or a full disk ends early).
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return false;
    uintmax_t at = 8;
    // A chunk is at least 12 bytes: length, type and checksum, with the data between them. After
    // an image header of 13 data bytes at 8, the next chunk starts at 8 + 12 + 13 = 33. A length
    // that leads past the end of the file stops the loop without having met IEND.
    while (at + 12 <= size) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return false;
        const uint32_t length = BigEndian(chunk);
        if (std::string(reinterpret_cast<char*>(chunk + 4), 4) == "IEND") return true;
        // Widened before the addition, so a length close to the 32-bit limit cannot wrap round;
        // the position moves forward on each pass and the loop must end.
        at += 12 + static_cast<uintmax_t>(length);
    }
    return false;
}

std::vector<GalleryEntry> GalleryStore::List() {
    std::vector<GalleryEntry> entries;
    std::error_code ec;
    const fs::path folder = Folder();
    if (!fs::is_directory(folder, ec)) return entries;
    // The error_code forms report a folder that cannot be read without throwing; the loop then
    // ends and the entries found so far are returned.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) continue;  // a save in progress
        const auto entry = GalleryEntry::Parse(name);
        if (!entry || !it->is_regular_file(ec)) {
            Debug::LogWarning("Gallery: skipping \"" + name + "\": not one of the gallery's pictures");
            continue;
        }
        // The set is asked first, which spares opening a file already known not to decode. Its key
        // is the stem, so a picture stays skipped after a rename that adds its place.
        if (damaged_.count(entry->Stem()) || !LooksLikePicture(it->path())) {
            Debug::LogWarning("Gallery: skipping \"" + name + "\": not a readable PNG");
            continue;
        }
        entries.push_back(*entry);
    }
    std::sort(entries.begin(), entries.end(), Newer);
    return entries;
}

GalleryStore::SaveResult GalleryStore::Save(const Texture2D& picture, DateTime when) {
    // The outcome starts as Failed, so the early returns after a failed write or rename need not
    // set it.
    SaveResult result;
    const std::vector<GalleryEntry> entries = List();
    if (static_cast<int>(entries.size()) >= kMaxPictures) {
        Debug::LogWarning("Gallery: full (" + std::to_string(entries.size()) + " pictures); the capture is not kept");
        result.outcome = Outcome::Full;
        return result;
    }
    GalleryEntry entry;
    entry.taken = when;
    // Compares stems, not file names, so a picture that already has its place still holds its
    // number: with look_20270103_081005_place1.png in the list, the next capture of that second
    // gets sequence 2.
    auto taken = [&entries](const GalleryEntry& e) {
        return std::any_of(entries.begin(), entries.end(), [&e](const GalleryEntry& o) { return o.Stem() == e.Stem(); });
    };
    while (taken(entry) && entry.sequence < 9999) ++entry.sequence;
    result.entry = entry;

    std::error_code ec;
    const fs::path folder = Folder();
    fs::create_directories(folder, ec);
    const fs::path target = folder / entry.FileName();
    // The leading dot keeps List from picking up a half-written file, and staying in the same
    // folder keeps the rename on one file system.
    const fs::path temp = folder / ("." + entry.FileName() + ".part");
    const std::vector<uint8_t> png = ImageCodec::EncodePNG(picture);
    if (png.empty() || !ImageCodec::WriteFile(temp.string(), png)) {
        fs::remove(temp, ec);
        Debug::LogWarning("Gallery: cannot write " + temp.string());
        return result;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        Debug::LogWarning("Gallery: cannot name the picture " + target.string());
        return result;
    }
    Debug::Log("Gallery: kept " + entry.FileName());
    result.outcome = Outcome::Saved;
    // Only one capture waits at a time; a later save replaces one that never got its place.
    waiting_ = entry;
    return result;
}

bool GalleryStore::RecordPlace(int place) {
    if (!waiting_ || place < 1 || place > 3) return false;
    GalleryEntry placed = *waiting_;
    // Cleared before the rename, so a rename that fails is not tried again. A place out of range
    // returned earlier and leaves the capture waiting.
    waiting_.reset();
    // The old name has to be taken before the place is set, because FileName includes the place.
    const fs::path from = Folder() / placed.FileName();
    placed.place = place;
    std::error_code ec;
    fs::rename(from, Folder() / placed.FileName(), ec);
    if (ec) {
        Debug::LogWarning("Gallery: cannot record place " + std::to_string(place) + " for " + from.filename().string());
        return false;
    }
    Debug::Log("Gallery: contest place recorded, " + placed.FileName());
    return true;
}

bool GalleryStore::Delete(const GalleryEntry& entry) {
    std::error_code ec;
    const bool removed = fs::remove(Folder() / entry.FileName(), ec);
    if (!removed) Debug::LogWarning("Gallery: cannot delete " + entry.FileName());
    // Forgets a deleted capture so that RecordPlace does not try to rename a file that is gone.
    // Stems are compared because the place may differ between the two entries.
    if (waiting_ && waiting_->Stem() == entry.Stem()) waiting_.reset();
    return removed;
}

std::shared_ptr<Texture2D> GalleryStore::Load(const GalleryEntry& entry) {
    const fs::path file = Folder() / entry.FileName();
    std::vector<uint8_t> bytes;
    // The header check comes before the file is read whole, so a picture with sides above kMaxSide
    // never reaches the decoder.
    if (!LooksLikePicture(file) || !ImageCodec::ReadFile(file.string(), bytes)) {
        Debug::LogWarning("Gallery: cannot read " + entry.FileName());
        return nullptr;
    }
    auto picture = ImageCodec::Decode(bytes.data(), bytes.size());
    if (!picture) {
        Debug::LogWarning("Gallery: " + entry.FileName() + " does not decode; skipped");
        // Only a failed decode is remembered; a file that was missing or could not be read is
        // tried again next time.
        damaged_.insert(entry.Stem());
    }
    return picture;
}

std::optional<GalleryEntry> GalleryStore::Waiting() { return waiting_; }

void GalleryStore::ResetState() {
    waiting_.reset();
    damaged_.clear();
}
