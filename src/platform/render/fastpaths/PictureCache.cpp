/*
 * Keeps finished pixels on disk and hands them back in place of rasterising or decoding the same
 * bytes again. A request is hashed into a key, which Find looks up in the shipped folder and then
 * in the user's; on a miss ImageCodec makes the picture and Store writes it for later runs. Read
 * checks an entry against the same header and pixel hash that Store wrote, so the two must change
 * together. The first Store after a folder is set also prunes it.
 */
#include "platform/render/fastpaths/PictureCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The header is written as it lies in memory, so its layout is the file format. A change to the
// fields, to HashBytes or to the pixel layout needs another magic here, so that Read refuses the
// older entries.
constexpr char kMagic[8] = {'C', 'S', 'P', 'I', 'C', 'T', '0', '1'};
constexpr uint32_t kRasterisedSvg = 1, kDecoded = 2;

// The file's header; the pixels follow, rows as Texture2D keeps them.
struct Header {
    char magic[8];
    PictureCache::Key key;
    int32_t pictureWidth, pictureHeight;
    uint64_t pixelBytes;
    uint64_t pixelHash;
};

// A fast 64-bit hash of bytes: four independent multiply-mix lanes over
// 8-byte words (a cache file's check costs about a tenth of reading it).
uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Whole 32-byte blocks feed the four lanes and the rest goes in byte by byte: 100 bytes make three
// blocks and four single bytes. The result names files and is stored in them, so any change to it
// makes existing entries miss or be refused.
uint64_t HashBytes(const uint8_t* p, size_t n) {
    constexpr uint64_t kPrime = 0x9E3779B97F4A7C15ULL;
    uint64_t lane[4] = {kPrime, kPrime * 3, kPrime * 5, kPrime * 7};
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + i + 8 * k, 8);
            lane[k] = (lane[k] ^ w) * kPrime;
            lane[k] ^= lane[k] >> 29;
        }
    }
    // The added lane numbers keep lanes that hold equal values from cancelling each other in the
    // xor.
    uint64_t h = Mix(lane[0]) ^ Mix(lane[1] + 1) ^ Mix(lane[2] + 2) ^ Mix(lane[3] + 3);
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
    return Mix(h ^ n);
}

// A folder named by the environment: unset is nullopt, "off" or empty none.
std::optional<fs::path> FolderFromEnv(const char* name) {
    const char* env = std::getenv(name);
    if (!env) return std::nullopt;
    const std::string v = env;
    if (v.empty() || v == "off") return fs::path();
    return fs::path(v);
}

fs::path DefaultFolder() {
#ifdef __EMSCRIPTEN__
    // A browser's files live in memory: a cache there would hold every
    // picture twice instead of saving work between runs.
    return {};
#endif
    // A variable set to "off" yields an empty path rather than nullopt, so it ends the search here
    // and the cache stays off instead of falling through to the home folders.
    if (auto env = FolderFromEnv("CHICKSTYLE_PICTURE_CACHE")) return *env;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "chickstyle" / "pictures";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "chickstyle" / "pictures";
    return {};
}

fs::path DefaultShippedFolder() {
#ifdef __EMSCRIPTEN__
    return {};
#endif
    if (auto env = FolderFromEnv("CHICKSTYLE_PICTURE_SHIPPED")) return *env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path() / "pictures";
}

// Closes the handle on each early return of Read. Store closes its file by hand, because it needs
// the result of fclose.
struct File {
    FILE* f = nullptr;
    ~File() {
        if (f) std::fclose(f);
    }
};

}  // namespace

PictureCache& PictureCache::Shared() {
    static PictureCache cache(DefaultFolder(), DefaultShippedFolder());
    return cache;
}

PictureCache::PictureCache(fs::path folder, fs::path shippedFolder)
    : folder_(std::move(folder)), shipped_(std::move(shippedFolder)) {}

// The warning and the pruning are once per folder, so a new folder starts with both unspent.
void PictureCache::SetFolder(fs::path folder) {
    folder_ = std::move(folder);
    warnedStore_ = false;
    pruned_ = false;
}

fs::path PictureCache::PathIn(const fs::path& folder, const Key& key) {
    // The longest name is 86 characters, which fits with its terminator. All fields of the key are
    // in it, so requests differing in size, format or kind get separate files.
    char name[96];
    std::snprintf(name, sizeof name, "%016llx-%llu-%dx%d-%u-%u.px", static_cast<unsigned long long>(key.sourceHash),
                  static_cast<unsigned long long>(key.sourceSize), key.width, key.height, key.format, key.kind);
    return folder / name;
}

std::shared_ptr<Texture2D> PictureCache::RasterizeSVG(const uint8_t* data, size_t size, int width, int height) {
    if (!enabled()) return ImageCodec::RasterizeSVG(data, size, width, height);
    const Key key{HashBytes(data, size), size, width, height, static_cast<uint32_t>(TextureFormat::RGBA32), kRasterisedSvg};
    if (auto hit = Find(key)) return hit;
    auto made = ImageCodec::RasterizeSVG(data, size, width, height);
    // A failed rasterisation is not stored, so the next request tries again.
    if (made) Store(key, *made);
    return made;
}

std::shared_ptr<Texture2D> PictureCache::Decode(const uint8_t* data, size_t size, TextureFormat format) {
    if (!enabled()) return ImageCodec::Decode(data, size, format);
    const Key key{HashBytes(data, size), size, 0, 0, static_cast<uint32_t>(format), kDecoded};
    if (auto hit = Find(key)) return hit;
    auto made = ImageCodec::Decode(data, size, format);
    if (made) Store(key, *made);
    return made;
}

// The shipped layer first (read only: no time renewed), then the user's.
std::shared_ptr<Texture2D> PictureCache::Find(const Key& key) {
    // Read gives null for an absent and for a refused entry alike, so a damaged shipped entry
    // falls through to the user's folder. A refused entry there counts as rejected and as a miss.
    if (!shipped_.empty()) {
        if (auto hit = Read(PathIn(shipped_, key), key)) {
            ++counts.shippedHits;
            return hit;
        }
    }
    if (folder_.empty()) {
        ++counts.misses;
        return nullptr;
    }
    const fs::path path = PathOf(key);
    auto hit = Read(path, key);
    if (!hit) {
        ++counts.misses;
        return nullptr;
    }
    ++counts.hits;
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);  // used now: pruned last
    return hit;
}

// An entry checked whole; nullptr when absent or not to be trusted.
std::shared_ptr<Texture2D> PictureCache::Read(const fs::path& path, const Key& key) {
    File file{std::fopen(path.c_str(), "rb")};
    // An absent file is an ordinary miss, so it gives no warning and is not counted as rejected.
    if (!file.f) return nullptr;
    auto reject = [&](const char* why) -> std::shared_ptr<Texture2D> {
        ++counts.rejected;
        Debug::LogWarning("Picture cache: " + path.string() + " " + why + "; made anew");
        return nullptr;
    };
    Header h{};
    if (std::fread(&h, sizeof h, 1, file.f) != 1) return reject("is cut short");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return reject("is not a cache entry");
    if (!(h.key == key)) return reject("is another picture's");
    const auto format = static_cast<TextureFormat>(key.format);
    if (format != TextureFormat::RGBA32 && format != TextureFormat::RGB24) return reject("has an unknown format");
    // Sizes are checked before anything is allocated for them.
    constexpr int32_t kMaxSide = 16384;
    if (h.pictureWidth <= 0 || h.pictureHeight <= 0 || h.pictureWidth > kMaxSide || h.pictureHeight > kMaxSide)
        return reject("has an impossible size");
    // Widened to 64 bits before multiplying; the side limit keeps an RGBA32 picture to 16384 x
    // 16384 x 4 bytes, 1 GiB.
    const uint64_t expected = static_cast<uint64_t>(h.pictureWidth) * h.pictureHeight * Texture2D::BytesPerPixel(format);
    if (h.pixelBytes != expected) return reject("has the wrong length");
    // Every byte is read in or the entry is refused, so the picture is not cleared first.
    auto picture = Texture2D::ForOverwrite(h.pictureWidth, h.pictureHeight, format);
    if (std::fread(picture->bytes(), 1, expected, file.f) != expected) return reject("is cut short");
    if (std::fgetc(file.f) != EOF) return reject("is too long");
    if (HashBytes(picture->bytes(), expected) != h.pixelHash) return reject("is damaged");
    picture->Apply();
    return picture;
}

void PictureCache::Store(const Key& key, const Texture2D& picture) {
    if (folder_.empty()) return;
    // Pruning comes before the write, so the entry about to be stored is not among those weighed
    // for removal.
    if (!pruned_) Prune();
    std::error_code ec;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.pictureWidth = picture.width();
    h.pictureHeight = picture.height();
    h.pixelBytes = static_cast<uint64_t>(picture.width()) * picture.height() * picture.bytesPerPixel();
    h.pixelHash = HashBytes(picture.bytes(), h.pixelBytes);
    // A name of this process's own, renamed into place once complete.
    static std::atomic<unsigned> serial{0};
    const fs::path final = PathOf(key);
    // The process id keeps processes apart and the serial keeps stores within one apart. The name
    // no longer ends in .px, so Prune passes over files still being written.
    fs::path temp = final;
    temp += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    bool ok = false;
    {
        File file{std::fopen(temp.c_str(), "wb")};
        // The folder is made only once opening has failed, which spares the usual store that step.
        if (!file.f && fs::create_directories(folder_, ec)) file.f = std::fopen(temp.c_str(), "wb");
        ok = file.f && std::fwrite(&h, sizeof h, 1, file.f) == 1 &&
             std::fwrite(picture.bytes(), 1, h.pixelBytes, file.f) == h.pixelBytes;
        // Buffered bytes may reach the disk only at fclose, so a full disk can show up here first.
        // The handle is cleared afterwards because File's destructor would close it a second time.
        if (file.f && std::fclose(file.f) != 0) ok = false;
        file.f = nullptr;
    }
    // The rename replaces a file already under that name, which is how a damaged entry gives way
    // to a fresh one.
    if (ok) fs::rename(temp, final, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        if (!warnedStore_) Debug::LogWarning("Picture cache: cannot write into " + folder_.string());
        warnedStore_ = true;
        return;
    }
    ++counts.stored;
}

void PictureCache::Prune() {
    pruned_ = true;
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        uintmax_t size;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    std::error_code ec;
    // A folder that does not exist yet sets ec, so the loop is skipped and nothing is removed.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".px") continue;  // only our entries, never anything else
        std::error_code e2;
        const uintmax_t size = it->file_size(e2);
        const auto time = it->last_write_time(e2);
        if (e2) continue;
        entries.push_back({it->path(), time, size});
        total += size;
    }
    if (total <= maxBytes) return;
    // Down to three quarters, so that the next runs do not prune again at once.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        // With the limit at 512 MiB, a folder of 600 MiB loses its oldest entries until 384 MiB or
        // less remain.
        if (total <= maxBytes / 4 * 3) break;
        if (fs::remove(e.path, ec)) {
            total -= e.size;
            ++counts.pruned;
        }
    }
}

}  // namespace platform
