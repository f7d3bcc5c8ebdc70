#include <gtest/gtest.h>

#include "makeup/MakeUpManager.h"

namespace {

// Each category words its coin offer its own way (spaces around the price).
TEST(CoinOfferTextTest, EveryCategoryHasItsOwnWording) {
    using C = MakeUpCategory;
    const struct {
        C category;
        const char* text;
    } cases[] = {
        {C::EyeShadows, "解锁物品花费50 金币?"}, {C::Lipstick, "解锁物品花费50 金币?"},
        {C::EyeLiners, "解锁物品花费 50 金币?"}, {C::Eyebrows, "解锁物品花费50 金币?"},
        {C::EyeLashes, "解锁物品花费50 金币?"},  {C::EyeColor, "解锁物品花费50金币?"},
        {C::FacePaint, "解锁物品花费 50金币?"},  {C::Blushes, "解锁物品花费50金币?"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeUpManager::CoinOfferText(c.category, 50), c.text);
}

}  // namespace
