#pragma once
// The like/dislike choice ("LikeDislikeFashionStylistChoice"): the chick in
// the stylist's proposal with the player's hair and the stylist's price.
// Liking pays the stylist and makes the proposal the player's outfit; with
// too few coins it offers coins for a video and adopts nothing. Disliking
// changes nothing.
#include "platform/core/Component.h"

namespace platform {
class Text;
}

class LikeDislikeManager : public platform::Component {
public:
    CS_COMPONENT(LikeDislikeManager)
    LikeDislikeManager() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder,
        hairHolder, accessoriesHolder;
    // Shows the stylist's price (the balance's hireStylistPrice) beside the coin.
    platform::Ref<platform::Text> priceText;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void LoadOutfit();
    void LoadHair();
    void ShowPrice();
    void Liked();
    void Disliked() {}
};
