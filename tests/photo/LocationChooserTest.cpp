// The location chooser's preview and price label on a hand-built screen: the
// start names the price in Chinese, browsing in English, and a free location
// reads as free in either language.
#include <gtest/gtest.h>

#include "photo/ChoosePhotoshootingLocationManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct LabelCase {
    // Used as the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<int> prices;
    // Presses of the next button after the start; 0 checks the label the start itself writes.
    int nextPresses;
    int shown;  // position of the location in the preview
    const char* label;
};

class LocationChooserTest : public testsupport::WorldTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LocationChooserTest, ShowsTheLocationAndItsPriceLabel) {
    const LabelCase& c = GetParam();
    GameObject::Create("Canvas");
    GameObject* chooserObject = GameObject::Create("Chooser");
    auto* chooser = chooserObject->AddComponent<ChoosePhotoshootingLocationManager>();
    for (size_t i = 0; i < c.prices.size(); ++i) {
        auto sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4));
        sprite->name = "location" + std::to_string(i + 1);
        chooser->locations.push_back(sprite);
    }
    // Prices and locations are parallel lists: the price at index i belongs to the sprite at index
    // i.
    chooser->prices = c.prices;
    chooser->imageToChange = GameObject::Create("Preview")->AddComponent<Image>();
    chooser->priceText = GameObject::Create("Price")->AddComponent<Text>();
    // The lists, the preview and the label must all be in place before this frame, in which the
    // chooser starts and shows its first location.
    Frames(1);
    for (int i = 0; i < c.nextPresses; ++i) chooser->NextBG();
    EXPECT_EQ(chooser->priceText->text, c.label);
    // Compares the sprite pointers, so the preview must show the very sprite from the list; at()
    // throws if a case names a position outside it.
    EXPECT_EQ(chooser->imageToChange->sprite, chooser->locations.at(static_cast<size_t>(c.shown)));
}

// Three presses over three locations lead back to position 0, where the free label is now the
// English one, because the language follows from browsing and not from the location.
INSTANTIATE_TEST_SUITE_P(
    Labels, LocationChooserTest,
    ::testing::Values(LabelCase{"FreeAtTheStart", {0, 30, 50}, 0, 0, "免费"},
                      LabelCase{"PaidAtTheStart", {30, 0, 50}, 0, 0, "费用: 30 金币."},
                      LabelCase{"PaidWhileBrowsing", {0, 30, 50}, 1, 1, "Cost: 30 coins."},
                      LabelCase{"FreeAgainAfterTheLast", {0, 30, 50}, 3, 0, "FREE"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

}  // namespace
