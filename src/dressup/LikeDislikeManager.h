#pragma once
// The like/dislike choice ("LikeDislikeFashionStylistChoice"): the chick in
// the stylist's proposal with the player's hair. Liking pays the stylist
// and makes the proposal the player's outfit; disliking changes nothing.
#include "platform/core/Component.h"

class LikeDislikeManager : public platform::Component {
public:
    CS_COMPONENT(LikeDislikeManager)
    LikeDislikeManager() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder,
        hairHolder;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void LoadOutfit();
    void LoadHair();
    void Liked();
    void Disliked() {}
};
