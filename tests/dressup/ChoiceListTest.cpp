// The salons' choice list on a small content: one choice per catalogue
// entry cloned from the template, the lock marks of each entry, a rebuild
// that leaves nothing of the previous list and no selection mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dressup/ChoiceList.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class ChoiceListTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject* view = GameObject::Create("SelectionScrollView");
        view->AddComponent<ScrollRect>();
        content = Child(Child(view, "Viewport"), "Content");
        GameObject* choice = Child(content, "Choice");
        choice->AddComponent<Button>();
        Child(choice, "Icon")->AddComponent<Image>();
        Child(choice, "Selected");
        Child(choice, "LockedVideo");
        Child(Child(choice, "LockedCoins"), "Text")->AddComponent<Text>()->text = "0";
    }
    // Entries as (lock type, price); a price of 0 means free.
    static Category Catalogue(const std::vector<std::pair<LockType, int>>& entries) {
        Category category;
        category.name = "testCategoryData";
        for (auto [type, price] : entries) {
            auto item = std::make_shared<DressUpItem>();
            item->Locked = price > 0;
            item->lockType = type;
            item->coins = price;
            category.items.push_back(item);
        }
        return category;
    }
    void Open(const Category& category) {
        ChoiceList::Clean(content);
        ChoiceList::Deselect(content);
        ChoiceList::Build(content, category, [this](int index, const ChoiceList::Choice&) { taps.push_back(index); });
        Frames(1);  // the previous clones go at the end of the frame
    }
    GameObject* ChoiceAt(int i) const { return content->transform()->GetChild(i)->gameObject(); }
    bool Mark(int i, const std::string& name) const { return ChoiceAt(i)->transform()->Find(name)->gameObject()->activeSelf(); }
    std::string Price(int i) const {
        return ChoiceAt(i)->transform()->Find("LockedCoins/Text")->gameObject()->GetComponent<Text>()->text;
    }

    GameObject* content = nullptr;
    std::vector<int> taps;
};

}  // namespace

TEST_F(ChoiceListTest, EachChoiceShowsTheLockMarkOfItsEntry) {
    const LockType C = LockType::Coins, V = LockType::Video;
    Open(Catalogue({{C, 150}, {V, 0}, {C, 0}, {V, 1}, {C, 75}}));
    ASSERT_EQ(content->transform()->childCount(), 5);
    const struct {
        bool coins, video;
        const char* price;
    } expected[] = {{true, false, "150"}, {false, false, "150"}, {false, false, "150"}, {false, true, "150"},
                    {true, false, "75"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Mark(i, "LockedCoins"), expected[i].coins);
        EXPECT_EQ(Mark(i, "LockedVideo"), expected[i].video);
        // A free entry keeps the price text the template had when it was cloned.
        EXPECT_EQ(Price(i), expected[i].price);
    }
    for (int i = 0; i < 5; ++i) ChoiceAt(i)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(taps, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Every opening rebuilds from the catalogue as it is: a category of one
// entry is the template alone, an entry unlocked since shows no mark, and
// no choice carries the selection mark, not even the last one selected.
TEST_F(ChoiceListTest, ReopeningRebuildsFromTheCatalogueWithoutSelection) {
    Category five = Catalogue({{LockType::Video, 0}, {LockType::Video, 0}, {LockType::Coins, 30}, {LockType::Video, 0},
                               {LockType::Video, 0}});
    Open(five);
    ChoiceList::Select(ChoiceAt(4));
    five.items[2]->Locked = false;  // paid for meanwhile

    Category one = Catalogue({{LockType::Video, 0}});
    Open(one);
    EXPECT_EQ(content->transform()->childCount(), 1);

    Open(five);
    ASSERT_EQ(content->transform()->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Mark(i, "Selected")) << i;
        EXPECT_FALSE(Mark(i, "LockedCoins")) << i;
    }
    // The template's handler was replaced, not added to: one tap, one call.
    ChoiceAt(0)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(taps, std::vector<int>{0});
}

TEST_F(ChoiceListTest, AnEmptyCatalogueIsASceneError) {
    EXPECT_THROW(Open(Catalogue({})), SceneError);
}
