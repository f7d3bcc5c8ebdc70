#pragma once
// The contest ("Contest"): the player's photo between two other contestants,
// three vote totals counted up, the places crowned, the place's coins paid,
// ranking points added, then the leaderboard on the message's OK. The votes
// are random; the player's place follows from the items used on the look.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class AudioSource;
class RawImage;
class Sprite;
class Text;
class Texture2D;
}  // namespace platform

class ContestManager : public platform::Component {
public:
    CS_COMPONENT(ContestManager)
    ContestManager() { wantsUpdate = false; }

    // Scene-set.
    std::vector<std::shared_ptr<platform::Texture2D>> otherGirls;  // at least two
    platform::Ref<platform::RawImage> pic1, pic2, pic3;            // the player is always pic2
    platform::Ref<platform::Animator> animator;                    // holds "Pic1".."Pic3"
    // Optional: shown in the middle when there is no photo from the photo shoot.
    std::shared_ptr<platform::Texture2D> placeholderPicture;
    // Optional: the rosettes of places 1..3 on each picture's "PlaceBadge",
    // and the winner's frame on its picture's "Frame".
    std::vector<std::shared_ptr<platform::Sprite>> placeBadges;
    std::shared_ptr<platform::Sprite> winnerFrame;
    // Optional: the cheer when the winner is crowned (silent while the sound
    // effects are switched off); the winner's "Sparkles" burst with it.
    platform::Ref<platform::AudioSource> winnerSound;

    // Drawn when the scene starts.
    std::shared_ptr<platform::Texture2D> randomGirl1, randomGirl2;
    int votes1 = 0, votes2 = 0, votes3 = 0;
    // Decided after the first wait.
    int pointsToAddToPlayer = 0;
    int coinsAdded = 0;
    int placeWon = 0;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void ContestFinished();

    // How a count of used items places the player.
    struct Placing {
        int place;                    // 1, 2 or 3
        std::array<int, 3> counters;  // picture numbers (1..3) showing votes1, votes2, votes3
        std::string winnerState;      // the animator state that crowns the winner
    };
    static Placing PlacingFor(int itemsUsed);
    // The part of a w × h picture that fills a rectangle of the given
    // proportions, centred (the contestants' photos are cropped, not squeezed).
    static platform::Rect CoverUv(int width, int height, platform::Vector2 rectSize);

private:
    platform::Routine DecideWinner();
    platform::Routine ShowPlacesC(Placing placing);

    void DrawContestants();
    void ShowPicture(platform::RawImage* pic, std::shared_ptr<platform::Texture2D> picture);
    platform::GameObject* Picture(int number) const;
    platform::Text* Counter(int number) const;
    int RewardFor(int place) const;
    void CrownWinner(const Placing& placing);
    // The winner's gold frame, sparkles and cheer (each only when the scene has it).
    void Celebrate(platform::GameObject* winner);
    void ShowPlace(platform::GameObject* picture, int place, platform::Color colour, float alpha);
};
