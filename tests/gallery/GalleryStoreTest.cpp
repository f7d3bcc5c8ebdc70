// The gallery of finished looks on disk: the names it gives and accepts,
// saving (the same pixels back, unique names in one second, never beyond
// the limit), the contest place written once, and a folder holding files
// that are not the gallery's or are damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gallery/GalleryCapture.h"
#include "gallery/GalleryEntry.h"
#include "gallery/GalleryStore.h"
#include "platform/data/Clock.h"
#include "platform/data/DataDirectory.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture2D.h"
#include "shell/ShellTest.h"
#include "support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

DateTime At(const char* when) { return *DateTime::Parse(when); }

// A small picture with a colour per pixel, so that a round trip is checked pixel by pixel.
Texture2D Picture(int w, int h) {
    Texture2D t(w, h, TextureFormat::RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y, Color{x / float(w), y / float(h), 0.5f, 1});
    t.Apply();
    return t;
}

class GalleryStoreTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        DataDirectory::SetOverride(data.path());
        GalleryStore::ResetState();
    }
    void TearDown() override {
        GalleryStore::ResetState();
        DataDirectory::SetOverride({});
        ShellTest::TearDown();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const GalleryEntry& e : GalleryStore::List()) out.push_back(e.FileName());
        return out;
    }
    fs::path In(const std::string& name) const { return GalleryStore::Folder() / name; }

    TempFolder data;
};

TEST(GalleryEntryTest, NamesCarryTheMomentTheSequenceAndThePlaceAndNothingElse) {
    struct Case {
        const char* name;
        bool accepted;
        const char* taken;
        int sequence, place;
    };
    const Case cases[] = {
        {"look_20270103_091500.png", true, "2027-01-03 09:15:00", 1, 0},
        {"look_20270103_091500_2.png", true, "2027-01-03 09:15:00", 2, 0},
        {"look_20270103_091500_place1.png", true, "2027-01-03 09:15:00", 1, 1},
        {"look_20270103_091500_12_place3.png", true, "2027-01-03 09:15:00", 12, 3},
        {"look_00010101_000000.png", true, "0001-01-01 00:00:00", 1, 0},
        {"look_20270103_091500_1.png", false, "", 0, 0},       // the first has no number
        {"look_20270103_091500_02.png", false, "", 0, 0},
        {"look_20270103_091500_place4.png", false, "", 0, 0},
        {"look_20271303_091500.png", false, "", 0, 0},         // month 13
        {"look_20270230_091500.png", false, "", 0, 0},         // 30 February
        {"look_20270103_246000.png", false, "", 0, 0},
        {"look_20270103_091500.png.part", false, "", 0, 0},
        {".look_20270103_091500.png.part", false, "", 0, 0},
        {"../look_20270103_091500.png", false, "", 0, 0},
        {"look_20270103_091500/x.png", false, "", 0, 0},
        {"look_2027013_091500.png", false, "", 0, 0},
        {"holiday.png", false, "", 0, 0},
        {"", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = GalleryEntry::Parse(c.name);
        ASSERT_EQ(e.has_value(), c.accepted);
        if (!e) continue;
        EXPECT_EQ(e->taken.ToString(), c.taken);
        EXPECT_EQ(e->sequence, c.sequence);
        EXPECT_EQ(e->place, c.place);
        EXPECT_EQ(e->FileName(), c.name);  // and back
    }
}

TEST_F(GalleryStoreTest, ACaptureIsKeptPixelForPixelUnderAUniqueNameAndPlacedOnce) {
    const Texture2D picture = Picture(45, 57);
    const auto first = GalleryStore::Save(picture, At("2027-01-03 09:15:00"));
    ASSERT_EQ(first.outcome, GalleryStore::Outcome::Saved);
    EXPECT_EQ(first.entry.FileName(), "look_20270103_091500.png");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ImageCodec::ReadFile(In("look_20270103_091500.png").string(), bytes));
    auto back = ImageCodec::Decode(bytes.data(), bytes.size());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 45);
    ASSERT_EQ(back->height(), 57);
    const auto want = picture.GetPixels32(), got = back->GetPixels32();
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i].r, want[i].r) << i;
        ASSERT_EQ(got[i].g, want[i].g) << i;
        ASSERT_EQ(got[i].b, want[i].b) << i;
    }

    // Placed: the name says so, once; a second place goes nowhere.
    EXPECT_TRUE(GalleryStore::RecordPlace(2));
    EXPECT_FALSE(GalleryStore::RecordPlace(1));
    EXPECT_EQ(Names(), (std::vector<std::string>{"look_20270103_091500_place2.png"}));

    // Two more in the same second, even though the first has its place now.
    EXPECT_EQ(GalleryStore::Save(picture, At("2027-01-03 09:15:00")).entry.FileName(), "look_20270103_091500_2.png");
    EXPECT_EQ(GalleryStore::Save(picture, At("2027-01-03 09:15:00")).entry.FileName(), "look_20270103_091500_3.png");
    GalleryStore::Save(picture, At("2027-01-02 23:59:59"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"look_20270103_091500_3.png", "look_20270103_091500_2.png",
                                                 "look_20270103_091500_place2.png", "look_20270102_235959.png"}));
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] auto& f : fs::directory_iterator(GalleryStore::Folder())) ++files;
    EXPECT_EQ(files, 4);

    // Deleting the one waiting for its place leaves nothing to place.
    EXPECT_TRUE(GalleryStore::Delete(*GalleryEntry::Parse("look_20270102_235959.png")));
    EXPECT_FALSE(GalleryStore::RecordPlace(3));
    EXPECT_EQ(Names().size(), 3u);
}

// What else a gallery folder may hold: skipped with a log line, never
// listed, never a crash; a picture found not to decode leaves the listing.
TEST_F(GalleryStoreTest, FilesThatAreNotTheGallerysOrAreDamagedAreSkipped) {
    const Texture2D picture = Picture(16, 16);
    ASSERT_EQ(GalleryStore::Save(picture, At("2027-01-03 09:15:00")).outcome, GalleryStore::Outcome::Saved);
    const std::vector<uint8_t> good = ImageCodec::EncodePNG(picture);
    const std::string goodBytes(good.begin(), good.end());
    std::string hugeHeader = goodBytes;
    hugeHeader[16] = 0x7F;  // width 2^30 and more: never decoded
    std::string corrupt = goodBytes;
    for (size_t i = 41; i + 16 < corrupt.size(); ++i) corrupt[i] = static_cast<char>(corrupt[i] * 7 + 13);
    struct Bad {
        const char* name;
        std::string bytes;
    };
    const std::vector<Bad> bad = {
        {"look_20270101_070000.png", "not a picture at all"},
        {"look_20270101_070100.png", goodBytes.substr(0, goodBytes.size() / 2)},  // cut short
        {"look_20270101_070200.png", hugeHeader},
        {"look_20270101_070300.png", ""},
        {"holiday.png", goodBytes},
        {"notes.txt", "flour, eggs"},
    };
    for (const Bad& b : bad) WriteFile(In(b.name), b.bytes);
    fs::create_directories(In("look_20270101_070400.png"));  // a folder with a picture's name
    WriteFile(In("look_20270101_070500.png"), corrupt);       // its chunks are whole; its data is not

    EXPECT_EQ(Names(), (std::vector<std::string>{"look_20270103_091500.png", "look_20270101_070500.png"}));
    EXPECT_EQ(GalleryStore::Load(*GalleryEntry::Parse("look_20270101_070500.png")), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"look_20270103_091500.png"}));
    EXPECT_NE(GalleryStore::Load(*GalleryEntry::Parse("look_20270103_091500.png")), nullptr);
    EXPECT_TRUE(Debug::Contains("skipping \"notes.txt\""));
    EXPECT_TRUE(Debug::Contains("skipping \"look_20270101_070100.png\": not a readable PNG"));
    // Left as they were.
    for (const Bad& b : bad) EXPECT_TRUE(fs::exists(In(b.name))) << b.name;
}

// At the limit a capture is refused (the pictures already kept are never
// thrown away) and the player gets the notice; a freed place takes the next.
TEST_F(GalleryStoreTest, AFullGalleryRefusesTheNextCaptureWithANotice) {
    const Texture2D picture = Picture(8, 8);
    DateTime when = At("2027-01-01 00:00:00");
    for (int i = 0; i < GalleryStore::kMaxPictures; ++i)
        ASSERT_EQ(GalleryStore::Save(picture, when.AddSeconds(i)).outcome, GalleryStore::Outcome::Saved);
    Sent();

    Clock::SetNow(At("2027-02-01 10:00:00"));
    GalleryCapture::Keep(picture);
    EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("ADShowTost(") + GalleryCapture::kFullNotice + ")"}));
    EXPECT_EQ(static_cast<int>(GalleryStore::List().size()), GalleryStore::kMaxPictures);
    EXPECT_FALSE(fs::exists(In("look_20270201_100000.png")));
    EXPECT_EQ(GalleryStore::List().back().FileName(), "look_20270101_000000.png");  // the oldest is still there

    ASSERT_TRUE(GalleryStore::Delete(GalleryStore::List().back()));
    GalleryCapture::Keep(picture);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(GalleryStore::List().front().FileName(), "look_20270201_100000.png");
    Clock::UseSystem();
}

}  // namespace
