/*
 * Runs one contest from scene start to the result message. Start draws two rivals and three vote
 * totals, then starts DecideWinner, which waits, turns the number of used items into a Placing and
 * counts the totals up under the pictures. CrownWinner then fixes the coins and the place,
 * ShowPlacesC fades in the place labels, and ContestFinished adds ranking points and fills the
 * pop-up. The `counters` array of the Placing ties the steps together: its entry i is the picture
 * that takes place i + 1. The message reads coinsAdded and placeWon, so crowning has to come
 * before it.
 */
#include "contest/ContestManager.h"

#include "common/GlobalRanking.h"
#include "common/SceneObjects.h"
#include "common/Timer.h"
#include "contest/PopUpLeaderboard.h"
#include "gallery/GalleryCapture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Math.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {

constexpr const char* kPlaceNames[] = {"第一名", "第二名", "第三名"};

template <class T>
T* Need(const Ref<T>& ref, const char* field) {
    if (!ref) throw SceneError(std::string("There is no '") + field + "' on the contest!");
    return ref.get();
}

// A null result means the picture lacks this optional part; Celebrate and ShowPlace then skip it.
GameObject* Child(GameObject* parent, const char* name) {
    Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

// The counter's text at fraction a of the total (single precision, truncated).
std::string VotesShown(int votes, float a) { return std::to_string(static_cast<int>(static_cast<float>(votes) * a)); }

}  // namespace

void ContestManager::Reflect(Fields& f) {
    f.Field("otherGirls", otherGirls);
    f.Field("pic1", pic1);
    f.Field("pic2", pic2);
    f.Field("pic3", pic3);
    f.Field("animator", animator);
    f.Field("placeholderPicture", placeholderPicture);
    f.Field("placeBadges", placeBadges);
    f.Field("winnerFrame", winnerFrame);
    f.Field("winnerSound", winnerSound);
}

// The player's picture 2 stands in `counters` at index place - 1, so the player's counter shows
// the total that belongs to the place. With 3 items the result is place 2 and {3, 2, 1}: picture 3
// counts to votes1, picture 2 to votes2, picture 1 to votes3. A changed row must keep that match,
// and winnerState must name the picture in counters[0].
ContestManager::Placing ContestManager::PlacingFor(int itemsUsed) {
    if (itemsUsed <= 2) return {3, {1, 3, 2}, "Pic1Upscale"};
    if (itemsUsed <= 4) return {2, {3, 2, 1}, "Pic3Upscale"};
    return {1, {2, 3, 1}, "Pic2Upscale"};
}

Rect ContestManager::CoverUv(int width, int height, Vector2 rectSize) {
    // A size of zero or less has no proportions to compare and would divide by zero, so the whole
    // picture is used.
    if (width <= 0 || height <= 0 || rectSize.x <= 0 || rectSize.y <= 0) return {0, 0, 1, 1};
    const float picture = static_cast<float>(width) / static_cast<float>(height);
    const float rect = rectSize.x / rectSize.y;
    // A picture wider than its window loses its sides, otherwise its top and bottom. A 400 × 300
    // picture in a square window gives w = 1 / 1.333 = 0.75 and the part {0.125, 0, 0.75, 1}; a
    // 300 × 400 one gives {0, 0.125, 1, 0.75}.
    if (picture > rect) {
        const float w = rect / picture;
        return {(1 - w) / 2, 0, w, 1};
    }
    const float h = picture / rect;
    return {0, (1 - h) / 2, 1, h};
}

// ---- scene start ----------------------------------------------------------------

void ContestManager::Start() {
    DrawContestants();
    // The three ranges follow one another without overlap, so votes1 > votes2 > votes3 holds for
    // every draw and a total's number is also its place. The upper bound is exclusive, as the
    // index draws in DrawContestants need.
    votes1 = Random::Range(500, 700);
    votes2 = Random::Range(300, 500);
    votes3 = Random::Range(100, 300);
    StartCoroutine(DecideWinner());
}

void ContestManager::DrawContestants() {
    if (otherGirls.size() < 2) throw SceneError("There are not enough other contestants on the contest!");
    const auto first = otherGirls.begin() + Random::Range(0, static_cast<int>(otherGirls.size()));
    randomGirl1 = *first;
    // Taking the first rival out of the list keeps the second draw from picking the same entry.
    // This is why two entries are the minimum: one is left to draw from.
    otherGirls.erase(first);
    randomGirl2 = otherGirls[static_cast<size_t>(Random::Range(0, static_cast<int>(otherGirls.size())))];
    ShowPicture(Need(pic1, "pic1"), randomGirl1);
    ShowPicture(Need(pic3, "pic3"), randomGirl2);
    std::shared_ptr<Texture2D> player = GlobalVariables::girlTex;
    if (!player && placeholderPicture) {
        Debug::Log("Contest: no photo from the photo shoot yet, the middle frame shows the placeholder chick");
        player = placeholderPicture;
    }
    ShowPicture(Need(pic2, "pic2"), player);
}

void ContestManager::ShowPicture(RawImage* pic, std::shared_ptr<Texture2D> picture) {
    RectTransform* window = pic->rectTransform();
    // The crop is worked out before the next line moves `picture` away. Without a picture or a
    // window the old uvRect stays.
    if (picture && window) pic->uvRect = CoverUv(picture->width(), picture->height(), window->size());
    pic->SetTexture(std::move(picture));
}

// ---- the vote -----------------------------------------------------------------

GameObject* ContestManager::Picture(int number) const {
    return SceneObjects::Under(Need(animator, "animator")->gameObject(), "Pic" + std::to_string(number));
}

Text* ContestManager::Counter(int number) const {
    return SceneObjects::ComponentOf<Text>(SceneObjects::Under(Picture(number), "LikesHolder/Text"));
}

// A place other than 1 or 2 gets the third reward; without a GameBalance the reward is 0.
int ContestManager::RewardFor(int place) const {
    GameBalance* balance = GameBalance::Instance();
    if (!balance) return 0;
    return place == 1 ? balance->firstPlaceReward : place == 2 ? balance->secondPlaceReward : balance->thirdPlaceReward;
}

Routine ContestManager::DecideWinner() {
    co_await WaitForSeconds{3};
    const Placing placing = PlacingFor(GlobalVariables::itemsUsed);
    // The player's points come from the total of the place, the same one the counter under picture
    // 2 counts up to.
    pointsToAddToPlayer = placing.place == 1 ? votes1 : placing.place == 2 ? votes2 : votes3;
    // Looked up once, then checked through Need on each step, since the scene can change during
    // the waits.
    const Ref<Text> counters[3] = {Ref<Text>(Counter(placing.counters[0])), Ref<Text>(Counter(placing.counters[1])),
                                   Ref<Text>(Counter(placing.counters[2]))};
    const int votes[3] = {votes1, votes2, votes3};
    // a grows in single precision: its last value below 1 is 0.9999993, so
    // every counter stops one below its total.
    for (float a = 0; a < 1;) {
        // Total i goes to picture counters[i]. A total of 650 shows 0 on the first pass, 6 on the
        // second and 649 on the last.
        for (int i = 0; i < 3; ++i) Need(counters[i], "counter")->SetText(VotesShown(votes[i], a));
        a += 0.01f;
        co_await WaitForSeconds{0.05f};
    }
    CrownWinner(placing);
    // Awaited, so the labels have finished fading in before the message covers the scene.
    co_await ShowPlacesC(placing);
    co_await NextFrame{};
    ContestFinished();
}

void ContestManager::CrownWinner(const Placing& placing) {
    animator->Play(placing.winnerState);
    Celebrate(Picture(placing.counters[0]));
    coinsAdded = RewardFor(placing.place);
    placeWon = placing.place;
    GalleryCapture::Placed(placeWon);
    const int reward = coinsAdded;
    // The lambda holds the amount itself and no pointer to this component. The balance is looked
    // up again when the two seconds are over.
    Timer::Schedule(this, 2, [reward] {
        if (GameBalance* balance = GameBalance::Instance()) balance->AddCoins(reward);
    });
}

void ContestManager::Celebrate(GameObject* winner) {
    if (winnerFrame) {
        if (GameObject* frame = Child(winner, "Frame")) SceneObjects::ComponentOf<Image>(frame)->SetSprite(winnerFrame);
    }
    if (GameObject* sparkles = Child(winner, "Sparkles")) {
        if (auto* burst = sparkles->GetComponent<ParticleSystem>()) burst->Play();
    }
    // Heard like the game's other effects: the sound switch mutes them and the
    // music switch silences them too.
    if (winnerSound && SoundManager::soundOn == 1 && SoundManager::musicOn == 1) winnerSound->Play();
}

// `placing` is taken by value so that the routine owns its copy across the waits.
Routine ContestManager::ShowPlacesC(Placing placing) {
    const Ref<GameObject> pictures[3] = {Ref<GameObject>(Picture(placing.counters[0])),
                                         Ref<GameObject>(Picture(placing.counters[1])),
                                         Ref<GameObject>(Picture(placing.counters[2]))};
    // The winner's label gives the colour for all three labels; ShowPlace replaces its alpha with
    // the fade value.
    const Color colour = SceneObjects::ComponentOf<Text>(SceneObjects::Under(pictures[0].get(), "PlaceText"))->color;
    for (float b = 0; b < 1; b += 0.01f) {
        for (int i = 0; i < 3; ++i) ShowPlace(Need(pictures[i], "picture"), i, colour, b);
        co_await WaitForEndOfFrame{};
    }
}

// `place` counts from 0 here, unlike Placing::place, because it indexes kPlaceNames and
// placeBadges.
void ContestManager::ShowPlace(GameObject* picture, int place, Color colour, float alpha) {
    GameObject* label = SceneObjects::Under(picture, "PlaceText");
    label->SetActive(true);
    Text* text = SceneObjects::ComponentOf<Text>(label);
    text->SetText(kPlaceNames[place]);
    text->color = {colour.r, colour.g, colour.b, alpha};
    GameObject* badge = Child(picture, "PlaceBadge");
    // A short badge list is allowed: with two sprites the third place gets its label but no badge.
    if (!badge || static_cast<int>(placeBadges.size()) <= place) return;
    badge->SetActive(true);
    Image* image = SceneObjects::ComponentOf<Image>(badge);
    image->SetSprite(placeBadges[static_cast<size_t>(place)]);
    image->color.a = alpha;
}

// ---- the end --------------------------------------------------------------------

void ContestManager::ContestFinished() {
    if (GlobalRanking* ranking = GlobalRanking::Instance()) {
        ranking->AddPointsToAllContest(1);
        // The player gains what the counter under the photo shows: one below the total.
        ranking->AddPointsToPlayer(Mathf::SaturatingAdd(pointsToAddToPlayer, -1));
    } else {
        Debug::LogWarning("Contest: there is no ranking to add the points to");
    }
    GameObject* canvas = SceneObjects::Canvas();
    MenuManager* menu = SceneObjects::ComponentOf<MenuManager>(canvas);
    menu->ShowPopUpMessage("你赢得了 " + std::to_string(placeWon) + ".名次", "你赚了" + std::to_string(coinsAdded) + " 金币");
    Button* ok = SceneObjects::ComponentOf<Button>(
        SceneObjects::Under(canvas, "PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk"));
    // Old listeners go first, so a second call does not make one click open the leaderboard twice.
    ok->onClick.RemoveAllListeners();
    // The listener stays on the button after this method returns, so it holds a Ref and tests it
    // on each click.
    Ref<MenuManager> manager(menu);
    ok->onClick.AddListener([manager] {
        MenuManager* m = manager.get();
        if (!m) return;
        GameObject* board = SceneObjects::UnderCanvas("PopUps/PopUpLeaderboard");
        // The board is shown before it is updated, because UpdatePlayerRanking starts a routine on
        // it and a routine ends when its object is hidden.
        m->ShowPopUpMenu(board);
        SceneObjects::ComponentOf<PopUpLeaderboard>(board)->UpdatePlayerRanking();
    });
}
