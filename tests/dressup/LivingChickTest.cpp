// The living chick of the home screen on the prefab as the home scene loads
// it: dressed from the shared state, swaying and blinking by itself, and
// hopping with a peep (heard only with the sound switched on) when tapped.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dressup/DressUpTypes.h"
#include "dressup/LivingChick.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class LivingChickTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterRenderTypes();
        RegisterDressUpTypes();
        GlobalVariables::ResetState();
        SoundManager::ResetState();
        AudioDevice::ClearPlays();
    }
    void TearDown() override {
        GlobalVariables::ResetState();
        SoundManager::ResetState();
        WorldTest::TearDown();
    }

    // The home scene's arrangement: the feet object with the chick above it.
    void Make() {
        feet = GameObject::Create("HomeChick");
        feet->transform()->localPosition = {0, -0.47f, 0};
        chick = Prefab::Instantiate("prefabs/Chick.json");
        ASSERT_NE(chick, nullptr);
        chick->transform()->SetParent(feet->transform(), false);
        living = feet->AddComponent<LivingChick>();
        for (auto [field, name] : {std::pair{&living->dressesHolder, "Dresses"}, {&living->pantsHolder, "Pants"},
                                   {&living->skirtsHolder, "Skirts"}, {&living->shirtsHolder, "Shirts"},
                                   {&living->shoesHolder, "Shoes"}, {&living->hairHolder, "Hair"}})
            *field = At("grp_CHICK_CTRL/" + std::string(name));
        living->chickBody = At("grp_CHICK_CTRL/grp_chickMesh/chick_body01");
        living->chickEyebrows = At("grp_CHICK_CTRL/grp_chickMesh/chick_eyebrows");
        living->chickEyes = At("grp_CHICK_CTRL/grp_chickMesh/chickEYEs01");
        auto* source = feet->AddComponent<AudioSource>();
        source->clip = AudioClip::CreateSilent("chickPeep", 0.3f);
        living->peepSound = source;
        Frames(1);
    }
    GameObject* At(const std::string& path) const { return chick->transform()->Find(path)->gameObject(); }
    std::vector<int> Shown(const std::string& holder) const {
        std::vector<int> shown;
        Transform* t = At("grp_CHICK_CTRL/" + holder)->transform();
        for (int k = 0; k < t->childCount(); ++k)
            if (t->GetChild(k)->gameObject()->activeSelf()) shown.push_back(k);
        return shown;
    }
    static DressUpItemRef Piece(int k) {
        auto item = std::make_shared<DressUpItem>();
        item->indexOfMesh = k;
        return item;
    }
    float Eyes() const {
        return At("grp_CHICK_CTRL/grp_chickMesh/chick_body01")->GetComponent<SkinnedMeshRenderer>()->GetBlendShapeWeight(1);
    }
    float Sway() const {
        float z = feet->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    float Lift() const { return feet->transform()->localPosition.y + 0.47f; }

    GameObject* feet = nullptr;
    GameObject* chick = nullptr;
    LivingChick* living = nullptr;
};

// What the chick wears at home is what the shared state says: the outfit,
// the chosen hair (the prefab's own when none is chosen) and the make-up.
TEST_F(LivingChickTest, WearsTheCurrentLookFromTheSharedState) {
    struct Case {
        const char* name;
        OutfitType type;
        int hair;  // -1: none chosen
        std::vector<int> dresses, pants, skirts, shirts, shoes, hairShown;
    };
    const Case cases[] = {
        {"dress 3, hair 4", OutfitType::Dress, 4, {3}, {0}, {}, {0}, {2}, {4}},
        {"skirt 1 with shirt 5, no hair chosen", OutfitType::SkirtAndShirt, -1, {}, {0}, {1}, {5}, {2}, {0}},
        {"pants 2 with shirt 5, hair 7", OutfitType::PantsAndShirt, 7, {}, {2}, {}, {5}, {2}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        auto outfit = std::make_shared<Outfit>(c.type);
        outfit->dress = Piece(3);
        outfit->pants = Piece(2);
        outfit->skirt = Piece(1);
        outfit->shirt = Piece(5);
        outfit->shoes = Piece(2);
        GlobalVariables::SetCurrentOutfit(outfit);
        GlobalVariables::SetChosenHair(c.hair >= 0 ? Piece(c.hair) : nullptr);
        auto face = std::make_shared<Texture2D>(8, 8);
        GlobalVariables::SetMakeUpSkinTex(face);
        Make();
        EXPECT_EQ(Shown("Dresses"), c.dresses);
        EXPECT_EQ(Shown("Pants"), c.pants);
        EXPECT_EQ(Shown("Skirts"), c.skirts);
        EXPECT_EQ(Shown("Shirts"), c.shirts);
        EXPECT_EQ(Shown("Shoes"), c.shoes);
        EXPECT_EQ(Shown("Hair"), c.hairShown);
        EXPECT_EQ(At("grp_CHICK_CTRL/Dresses")->activeSelf(), c.type == OutfitType::Dress);
        EXPECT_EQ(At("grp_CHICK_CTRL/grp_chickMesh/chick_body01")->GetComponent<Renderer>()->MaterialAt(0)->mainTexture(),
                  face);
    }
}

// Left alone for twelve seconds it sways to both sides within its angle,
// blinks now and then (eyes open most of the time) and stays on its feet.
TEST_F(LivingChickTest, SwaysAndBlinksByItselfAndStaysOnTheSill) {
    Make();
    float low = 0, high = 0;
    int blinks = 0, shutFrames = 0, frames = 0;
    bool shut = false;
    for (; frames < 12 * 60; ++frames) {
        Frames(1);
        low = std::min(low, Sway());
        high = std::max(high, Sway());
        const bool nowShut = Eyes() > 0;
        if (nowShut && !shut) ++blinks;
        shut = nowShut;
        shutFrames += nowShut ? 1 : 0;
        ASSERT_NEAR(Lift(), 0, 1e-5);
    }
    EXPECT_LT(low, -living->swayDegrees * 0.9f);
    EXPECT_GT(high, living->swayDegrees * 0.9f);
    EXPECT_GE(low, -living->swayDegrees - 0.01f);
    EXPECT_LE(high, living->swayDegrees + 0.01f);
    EXPECT_GE(blinks, 4);
    EXPECT_LT(shutFrames, frames / 10);
    // Every blink opens again.
    Frames(60);
    EXPECT_EQ(Eyes(), 0);
}

// A tap: up and back down in one arc, eyes shut on the way, and the peep is
// heard only while the sound switch is on.
TEST_F(LivingChickTest, ATapHopsWithAPeepWhenTheSoundIsOn) {
    for (int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        World::Reset();
        AudioDevice::ClearPlays();
        SoundManager::SetSoundOn(soundOn == 1);
        Make();
        Frames(30);
        living->OnMouseDown();
        EXPECT_EQ(AudioDevice::PlayCount("chickPeep"), soundOn);
        float top = 0;
        bool eyesShut = false;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            top = std::max(top, Lift());
            eyesShut = eyesShut || Eyes() > 50;
            EXPECT_GE(Lift(), -1e-5);
        }
        EXPECT_NEAR(top, living->hopHeight, 0.02f);
        EXPECT_TRUE(eyesShut);
        EXPECT_FALSE(living->hopping());
        EXPECT_NEAR(Lift(), 0, 1e-5);
        EXPECT_EQ(living->hops(), 1);
    }
}

}  // namespace
