/*
 * Builds the leaderboard rows from GlobalRanking::entries, scrolls them and moves the player's row
 * after a contest. Start sorts the entries and InstantiateList makes one row for each, so at that
 * moment row k shows entry k. Later scores can change while the rows stay put: UpdateRankings
 * refreshes the points in place, and UpdatePlayerRankingC sorts the entries and walks the player's
 * row to its new index. playerRow records which row is the player's and has to follow each move.
 * The scrolling routines share Glide, which sets the normalized position in small steps.
 */
#include "contest/PopUpLeaderboard.h"

#include <algorithm>
#include <string>

#include "common/GlobalRanking.h"
#include "common/SceneObjects.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ScrollPosition.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/sound/SoundManager.h"

using namespace platform;

namespace {

constexpr const char* kLabels[] = {"Name", "Points", "Place"};
// A held button moves the list by one twenty-second of its range per second.
constexpr float kHeldSpeed = 1.0f / 22.0f;

Text* Label(GameObject* row, const char* name) { return SceneObjects::ComponentOf<Text>(SceneObjects::Under(row, name)); }
Image* Background(GameObject* row) { return SceneObjects::ComponentOf<Image>(row); }

GameObject* Need(const Ref<GameObject>& ref, const char* field) {
    if (!ref) throw SceneError(std::string("There is no '") + field + "' row template on the leaderboard!");
    return ref.get();
}

// Label colours of `row` taken from the same labels of `look`.
void TakeColours(GameObject* row, GameObject* look) {
    for (const char* name : kLabels) Label(row, name)->color = Label(look, name)->color;
}

void SwapTexts(GameObject* a, GameObject* b, const char* name) {
    Text* x = Label(a, name);
    Text* y = Label(b, name);
    // A copy, because x's text is overwritten before y receives it.
    std::string t = x->text;
    x->SetText(y->text);
    y->SetText(std::move(t));
}

}  // namespace

void PopUpLeaderboard::Reflect(Fields& f) {
    f.Field("contentTransform", contentTransform);
    f.Field("variant1", variant1);
    f.Field("variant2", variant2);
    f.Field("playerVariant", playerVariant);
    f.Field("medals", medals);
}

void PopUpLeaderboard::Start() {
    if (!contentTransform) contentTransform = Ref<GameObject>(SceneObjects::Under(gameObject(), "AnimationHolder/Scroll/Content"));
    // Sorted before the rows are built, since a row's place number is its index in the entries
    // plus one.
    GlobalRanking::Sort();
    InstantiateList();
}

void PopUpLeaderboard::OnEnable() {
    // Before the first Start there are no rows yet; scrollTo counts them after its wait.
    Debug::Log("INSTANCIRANIH IMA " + std::to_string(contentTransform ? RowCount() : 0));
    ScrollToPlayer();
}

void PopUpLeaderboard::Update() {
    if (!down && !up) return;
    ScrollPosition* view = View();
    // Read afresh each frame, so a held button continues from wherever the list stands now. The
    // top is near y = 1, so down subtracts; with both buttons held the two changes cancel out.
    pos = view->normalizedPosition();
    if (down) pos.y -= Time::deltaTime * kHeldSpeed;
    if (up) pos.y += Time::deltaTime * kHeldSpeed;
    view->SetNormalizedPosition(pos);
}

// ---- the rows -----------------------------------------------------------------

GameObject* PopUpLeaderboard::Content() {
    // Resolved here as well as in Start, because the list's public methods may be called before
    // Start has run.
    if (!contentTransform) contentTransform = Ref<GameObject>(SceneObjects::Under(gameObject(), "AnimationHolder/Scroll/Content"));
    return contentTransform.get();
}

int PopUpLeaderboard::RowCount() { return Content()->transform()->childCount(); }

GameObject* PopUpLeaderboard::Row(int index) {
    if (index < 0 || index >= RowCount())
        throw SceneError("There is no leaderboard row " + std::to_string(index) + "!");
    return Content()->transform()->GetChild(index)->gameObject();
}

ScrollPosition* PopUpLeaderboard::View() {
    Transform* parent = Content()->transform()->parent();
    ScrollPosition* view = parent ? parent->gameObject()->GetComponent<ScrollPosition>() : nullptr;
    if (!view) throw SceneError("There is no scroll view above the leaderboard's content!");
    return view;
}

void PopUpLeaderboard::InstantiateList() {
    Debug::Log("INSTANCIRAM LISTU");
    // Reset first, so that a ranking without a player entry leaves no old row number behind.
    playerRow = -1;
    Transform* content = Content()->transform();
    // At once rather than at the end of the frame: the rows are counted right after.
    for (int i = content->childCount() - 1; i >= 0; --i) Object::DestroyImmediate(content->GetChild(i)->gameObject());
    const auto& entries = GlobalRanking::entries;
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        const NameAndScore& entry = entries[static_cast<size_t>(k)];
        Debug::Log("Instanciram igraca " + entry.name);
        GameObject* row;
        if (!entry.player) {
            // The alternation follows the entry's index and counts the player's entry too. With
            // the player at index 2, rows 0 to 3 use variant1, variant2, playerVariant, variant2.
            row = Instantiate(Need(k % 2 ? variant2 : variant1, k % 2 ? "variant2" : "variant1"), content, false);
            row->transform()->localPosition.z = 0;
        } else {
            row = Instantiate(Need(playerVariant, "playerVariant"), content, false);
            playerRow = k;
        }
        FillRow(row, k);
    }
}

void PopUpLeaderboard::FillRow(GameObject* row, int index) {
    const NameAndScore& entry = GlobalRanking::entries[static_cast<size_t>(index)];
    // Switched on here, so a template that is kept hidden still gives a visible row.
    row->SetActive(true);
    Label(row, "Place")->SetText(std::to_string(index + 1));
    Label(row, "Name")->SetText(entry.name);
    Label(row, "Points")->SetText(std::to_string(entry.score));
    if (Transform* medalAt = row->transform()->Find("Medal")) {
        GameObject* medal = medalAt->gameObject();
        // A row past the end of `medals`, or one whose medal is null, has its medal object hidden.
        const bool shown = index < static_cast<int>(medals.size()) && medals[static_cast<size_t>(index)];
        medal->SetActive(shown);
        if (shown) SceneObjects::ComponentOf<Image>(medal)->SetSprite(medals[static_cast<size_t>(index)]);
    }
}

void PopUpLeaderboard::UpdateRankings() {
    const int rows = RowCount();
    for (int i = 0; i < rows; ++i) {
        GameObject* row = Row(i);
        const std::string& name = Label(row, "Name")->text;
        // The player's row shows the player's entry; a computer entry may
        // carry the same name.
        const bool players = i == playerRow;
        for (const NameAndScore& entry : GlobalRanking::entries) {
            // The player's row accepts the flagged entry whatever its name; another row needs an
            // unflagged entry with its own name. If two computer entries share a name, the first
            // one found supplies the points for both rows. A row without a match keeps its old
            // points.
            if (entry.player != players || (!players && entry.name != name)) continue;
            Label(row, "Points")->SetText(std::to_string(entry.score));
            break;
        }
    }
}

void PopUpLeaderboard::Test() {
    if (GlobalRanking* ranking = GlobalRanking::Instance()) ranking->AddPointsToPlayer(-2000);
}

// ---- scrolling ----------------------------------------------------------------

int PopUpLeaderboard::PlayerIndex() {
    const auto& entries = GlobalRanking::entries;
    // Goes by the entry's `player` flag, not by its name.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].player) return static_cast<int>(i);
    return -1;
}

float PopUpLeaderboard::TargetY(int index, int rows) {
    // Spreads the rows evenly below 0.99. For 50 rows, index 0 gives 0.99, index 25 gives 0.49 and
    // index 49 gives 0.01. `rows` must not be 0.
    return 0.99f - static_cast<float>(index) / static_cast<float>(rows);
}

void PopUpLeaderboard::ScrollToPlayer() { StartCoroutine(scrollTo(PlayerIndex())); }

Routine PopUpLeaderboard::scrollTo(int p) {
    co_await WaitForSeconds{0.5f};
    // Starts near the top whatever the current height, so the list runs down to the player; the
    // horizontal position is kept.
    co_await Glide({View()->normalizedPosition().x, 0.99f}, p);
}

Routine PopUpLeaderboard::scrollFromCurrent(int p) { co_await Glide(View()->normalizedPosition(), p); }

// 101 steps of 0.01 s from `start` to row p: the single-precision sum of
// the steps stays below 1 for 100 of them, and the last one (just above 1)
// is clamped onto the target.
Routine PopUpLeaderboard::Glide(Vector2 start, int p) {
    const int rows = RowCount();
    // An empty list ends here, before TargetY would divide by zero.
    if (rows == 0) co_return;
    const float target = TargetY(p, rows);
    float a = 0;
    do {
        a += 0.01f;
        co_await WaitForSeconds{0.01f};
        const float t = std::min(a, 1.0f);
        // Moves in a straight line: from 0.99 to 0.49, t = 0.5 gives 0.74. The view is looked up
        // again after each wait.
        View()->SetNormalizedPosition({start.x, start.y + (target - start.y) * t});
    } while (a < 1);
}

// ---- after a contest ----------------------------------------------------------

void PopUpLeaderboard::UpdatePlayerRanking() { StartCoroutine(UpdatePlayerRankingC()); }

Routine PopUpLeaderboard::UpdatePlayerRankingC() {
    UpdateRankings();
    co_await WaitForSeconds{3.5f};
    // The rows still stand in the order they were built in; the sort shows
    // where the new scores put the player.
    const int old = PlayerIndex();
    // The old index has to be read before this sort and the new one after it, as the sort reorders
    // the entries that PlayerIndex searches.
    GlobalRanking::Sort();
    const int now = PlayerIndex();
    SoundManager* sound = SoundManager::Instance();
    // A smaller index is a better place. An unchanged place counts as a fail for the sound, and
    // the loop below then makes no move.
    if (now < old) {
        if (sound) sound->Play_ActionCompleted3Sound();
    } else if (sound) {
        sound->Play_FailSound();
    }
    const int step = now < old ? -1 : 1;
    // Moves one neighbour at a time. From 5 to 2 the calls are (5, 4), (4, 3), (3, 2): the player
    // ends in row 2 and each passed rival slips down one row.
    for (int r = old; r != now; r += step) {
        MoveRow(r, r + step);
        co_await WaitForSeconds{0.15f};
    }
    StartCoroutine(scrollFromCurrent(now));
}

void PopUpLeaderboard::MoveRow(int r, int s) {
    GameObject* from = Row(r);
    GameObject* to = Row(s);
    // Name and points travel with the contestant. The place number and the medal belong to the
    // position, so they stay where they are.
    SwapTexts(from, to, "Name");
    SwapTexts(from, to, "Points");
    TakeColours(from, Need(variant1, "variant1"));
    // Must come before the background of `to` is replaced below, or both rows would end up with
    // the player's sprite.
    Background(from)->SetSprite(Background(to)->sprite);
    TakeColours(to, Need(playerVariant, "playerVariant"));
    Background(to)->SetSprite(Background(Need(playerVariant, "playerVariant"))->sprite);
    // Keeps UpdateRankings writing the player's points into the right row after the move.
    if (playerRow == r) playerRow = s;
}
