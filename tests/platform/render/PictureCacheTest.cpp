#include "platform/render/fastpaths/PictureCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/ImageCodec.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string Svg(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)") +
           R"(<rect x="0" y="0" width="20" height="20" fill=")" + fill + R"("/>)" +
           R"(<circle cx="30" cy="10" r="7" fill="#00FF00" fill-opacity="0.5"/></svg>)";
}

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

std::vector<uint8_t> PixelsOf(const Texture2D& t) {
    return {t.bytes(), t.bytes() + static_cast<size_t>(t.width()) * t.height() * t.bytesPerPixel()};
}

std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("picture_cache_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The only entry of the folder.
    fs::path Entry() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }

    fs::path folder;
};

}  // namespace

TEST_F(PictureCacheTest, AStoredPictureComesBackWithTheSameBytesAndMissesWhenTheFileOrSizeChanges) {
    PictureCache cache(folder);
    const std::string red = Svg("#FF0000");
    const auto expected = ImageCodec::RasterizeSVG(Bytes(red), red.size(), 80, 40);
    auto first = cache.RasterizeSVG(Bytes(red), red.size(), 80, 40);
    auto again = cache.RasterizeSVG(Bytes(red), red.size(), 80, 40);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(cache.counts.stored, 1);
    EXPECT_EQ(cache.counts.hits, 1);
    EXPECT_EQ(again->width(), 80);
    EXPECT_EQ(again->height(), 40);
    EXPECT_EQ(PixelsOf(*again), PixelsOf(*expected));

    // Another size, and the same file changed in one byte, are other pictures.
    const std::string blue = Svg("#0000FF");
    auto small = cache.RasterizeSVG(Bytes(red), red.size(), 20, 10);
    auto changed = cache.RasterizeSVG(Bytes(blue), blue.size(), 80, 40);
    EXPECT_EQ(cache.counts.hits, 1);
    EXPECT_EQ(small->width(), 20);
    EXPECT_EQ(PixelsOf(*changed), PixelsOf(*ImageCodec::RasterizeSVG(Bytes(blue), blue.size(), 80, 40)));

    // Decoded pictures are kept by their bytes and format.
    const auto png = ImageCodec::EncodePNG(*expected);
    auto decoded = cache.Decode(png.data(), png.size());
    auto decodedAgain = cache.Decode(png.data(), png.size());
    auto rgb = cache.Decode(png.data(), png.size(), TextureFormat::RGB24);
    EXPECT_EQ(PixelsOf(*decodedAgain), PixelsOf(*expected));
    EXPECT_EQ(rgb->format(), TextureFormat::RGB24);
    EXPECT_EQ(PixelsOf(*rgb), PixelsOf(*ImageCodec::Decode(png.data(), png.size(), TextureFormat::RGB24)));
    EXPECT_EQ(cache.counts.hits, 2);
}

// Whatever lies in the file of an entry, the picture is the one the source
// makes, and the entry is made good again for the next run.
TEST_F(PictureCacheTest, ADamagedOrForeignEntryIsIgnoredAndMadeAnew) {
    const std::string red = Svg("#FF0000"), blue = Svg("#0000FF");
    const auto expected = PixelsOf(*ImageCodec::RasterizeSVG(Bytes(red), red.size(), 40, 20));
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&, const std::vector<uint8_t>& foreign)> damage;
    };
    const Case cases[] = {
        {"empty", [](auto& b, auto&) { b.clear(); }},
        {"header cut short", [](auto& b, auto&) { b.resize(20); }},
        {"pixels cut short", [](auto& b, auto&) { b.resize(b.size() - 7); }},
        {"bytes added", [](auto& b, auto&) { b.push_back(0); }},
        {"a pixel changed", [](auto& b, auto&) { b[b.size() / 2] ^= 0x40; }},
        {"the magic changed", [](auto& b, auto&) { b[0] = 'X'; }},
        {"another picture's entry", [](auto& b, auto& foreign) { b = foreign; }},
        {"an impossible size", [](auto& b, auto&) { std::memset(b.data() + 40, 0x7f, 8); }},
        {"a length that overflows", [](auto& b, auto&) { std::memset(b.data() + 48, 0xff, 8); }},
        {"text", [](auto& b, auto&) { b.assign(5000, 'a'); }},
    };
    // An entry of another picture of the same size, to be put in its place.
    std::vector<uint8_t> foreign;
    {
        PictureCache other(folder / "other");
        other.RasterizeSVG(Bytes(blue), blue.size(), 40, 20);
        foreign = ReadAll(fs::directory_iterator(folder / "other")->path());
        fs::remove_all(folder / "other");
    }
    ASSERT_FALSE(foreign.empty());
    for (const Case& c : cases) {
        fs::remove_all(folder);
        PictureCache cache(folder);
        cache.RasterizeSVG(Bytes(red), red.size(), 40, 20);
        const fs::path entry = Entry();
        std::vector<uint8_t> bytes = ReadAll(entry);
        c.damage(bytes, foreign);
        WriteAll(entry, bytes);

        auto picture = cache.RasterizeSVG(Bytes(red), red.size(), 40, 20);
        ASSERT_NE(picture, nullptr) << c.what;
        EXPECT_EQ(PixelsOf(*picture), expected) << c.what;
        EXPECT_EQ(cache.counts.rejected, 1) << c.what;
        auto next = cache.RasterizeSVG(Bytes(red), red.size(), 40, 20);
        EXPECT_EQ(cache.counts.hits, 1) << c.what;
        EXPECT_EQ(PixelsOf(*next), expected) << c.what;
    }
}

TEST_F(PictureCacheTest, WithoutAFolderOrAWritableOnePicturesAreStillMade) {
    const std::string red = Svg("#FF0000");
    const auto expected = PixelsOf(*ImageCodec::RasterizeSVG(Bytes(red), red.size(), 40, 20));
    PictureCache off{fs::path()};
    EXPECT_FALSE(off.enabled());
    EXPECT_EQ(PixelsOf(*off.RasterizeSVG(Bytes(red), red.size(), 40, 20)), expected);
    // A file where the folder should be: nothing can be stored.
    fs::create_directories(folder);
    WriteAll(folder / "file", {1, 2, 3});
    PictureCache blocked(folder / "file");
    EXPECT_EQ(PixelsOf(*blocked.RasterizeSVG(Bytes(red), red.size(), 40, 20)), expected);
    EXPECT_EQ(PixelsOf(*blocked.RasterizeSVG(Bytes(red), red.size(), 40, 20)), expected);
    EXPECT_EQ(blocked.counts.stored, 0);
}

// Past its limit the folder loses the entries used longest ago, not the ones
// a run has just read, and nothing that is not an entry.
TEST_F(PictureCacheTest, APrunedFolderKeepsTheEntriesUsedLast) {
    const std::string red = Svg("#FF0000");
    {
        PictureCache fill(folder);
        for (int size = 10; size < 20; ++size) fill.RasterizeSVG(Bytes(red), red.size(), 2 * size, size);
    }
    WriteAll(folder / "notes.txt", std::vector<uint8_t>(100000, 'x'));
    // The oldest entry is read again (renewed), then everything is made old but it.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& e : fs::directory_iterator(folder)) fs::last_write_time(e.path(), old);
    PictureCache reader(folder);
    reader.RasterizeSVG(Bytes(red), red.size(), 20, 10);
    ASSERT_EQ(reader.counts.hits, 1);
    uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".px") total += e.file_size();

    PictureCache writer(folder);
    writer.maxBytes = total / 2;
    writer.RasterizeSVG(Bytes(red), red.size(), 60, 30);  // a store: prunes first
    EXPECT_GT(writer.counts.pruned, 0);
    uintmax_t after = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".px") after += e.file_size();
    EXPECT_LE(after, total / 2 / 4 * 3 + 60 * 30 * 4 + 64);  // down to three quarters, then the new entry
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    PictureCache again(folder);
    again.RasterizeSVG(Bytes(red), red.size(), 20, 10);
    EXPECT_EQ(again.counts.hits, 1);  // the renewed entry stayed
}

// The layer shipped with the game is read first and never written: what it
// lacks, or holds damaged, is made and kept in the user's layer.
TEST_F(PictureCacheTest, TheShippedLayerIsReadFirstAndNeverWritten) {
    const fs::path shipped = folder / "shipped", user = folder / "user";
    const std::string red = Svg("#FF0000"), blue = Svg("#0000FF");
    const auto expected = PixelsOf(*ImageCodec::RasterizeSVG(Bytes(red), red.size(), 40, 20));
    PictureCache(shipped).RasterizeSVG(Bytes(red), red.size(), 40, 20);
    const fs::path entry = fs::directory_iterator(shipped)->path();
    const auto shippedTime = fs::last_write_time(entry);
    auto listing = [](const fs::path& dir) {
        std::vector<std::pair<fs::path, std::vector<uint8_t>>> files;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            files.emplace_back(it->path(), ReadAll(it->path()));
        return files;
    };
    const auto shippedBefore = listing(shipped);
    auto redPixels = [&](PictureCache& cache) {
        auto p = cache.RasterizeSVG(Bytes(red), red.size(), 40, 20);
        return p ? PixelsOf(*p) : std::vector<uint8_t>();
    };

    {
        PictureCache cache(user, shipped);
        EXPECT_EQ(redPixels(cache), expected);
        EXPECT_EQ(cache.counts.shippedHits, 1);
        EXPECT_EQ(cache.counts.stored, 0);
        EXPECT_TRUE(listing(user).empty());

        // Not shipped: made, and kept in the user's layer only.
        cache.RasterizeSVG(Bytes(blue), blue.size(), 40, 20);
        cache.RasterizeSVG(Bytes(red), red.size(), 20, 10);
        EXPECT_EQ(cache.counts.stored, 2);
        EXPECT_EQ(listing(user).size(), 2u);
        EXPECT_EQ(listing(shipped), shippedBefore);
        EXPECT_EQ(fs::last_write_time(entry), shippedTime);  // a hit does not renew a shipped entry
    }

    // A damaged shipped entry is ignored; the picture is made and kept in the
    // user's layer, and the shipped file is left as it is.
    auto bytes = ReadAll(entry);
    bytes[bytes.size() / 2] ^= 0x40;
    WriteAll(entry, bytes);
    const auto damaged = listing(shipped);
    fs::remove_all(user);
    PictureCache cache(user, shipped);
    EXPECT_EQ(redPixels(cache), expected);
    EXPECT_EQ(cache.counts.rejected, 1);
    EXPECT_EQ(cache.counts.stored, 1);
    EXPECT_EQ(redPixels(cache), expected);
    EXPECT_EQ(cache.counts.hits, 1);
    EXPECT_EQ(listing(shipped), damaged);

    // With no user layer at all (cannot be written), the shipped one still serves.
    PictureCache readOnly({}, shipped);
    EXPECT_TRUE(readOnly.enabled());
    readOnly.RasterizeSVG(Bytes(blue), blue.size(), 40, 20);
    EXPECT_EQ(readOnly.counts.stored, 0);
    EXPECT_EQ(listing(shipped), damaged);
}
