/*
 * Lets contest tests build their scene in code instead of loading one. The builders rest on Path,
 * which reaches an object or creates it, so several of them can add to the same tree in turn.
 * Pop-ups and the leaderboard are handed back inactive with their components in place, and a test
 * activates them when it wants them to run. The ranking helpers replace the static GlobalRanking
 * entries, so a fixture that uses them has to reset that state itself.
 */
#pragma once
// Small hand-built pieces of the contest scene: object paths, the message
// pop-up, a leaderboard with recorded scrolling and distinct row pictures.
#include <memory>
#include <string>
#include <vector>

#include "common/GlobalRanking.h"
#include "contest/PopUpLeaderboard.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/ScrollPosition.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ShellTest.h"
#include "shell/menus/Menu.h"
#include "shell/menus/PopUpCloser.h"

namespace contesttest {

using namespace platform;

// Creates every missing object of a slash path below `root`.
inline GameObject* Path(GameObject* root, const std::string& path) {
    GameObject* at = root;
    size_t start = 0;
    while (start <= path.size()) {
        // The last part has no slash after it; find then returns npos and min turns that into the
        // path's length. For "Body/Text" the parts end at 4 and 9, and start becomes 10, which
        // ends the loop.
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        Transform* t = at->transform()->Find(part);
        if (!t) {
            GameObject* go = GameObject::Create(part);
            go->transform()->SetParent(at->transform(), false);
            t = go->transform();
        }
        at = t->gameObject();
        start = end + 1;
    }
    return at;
}

// The lookup goes through Path, so a misspelt path does not fail there: it creates a new object,
// which has no Text to return.
inline Text* LabelAt(GameObject* root, const std::string& path) { return Path(root, path)->GetComponent<Text>(); }

// A parse error is reported with its text but does not stop the test; the caller then receives the
// null result.
inline std::shared_ptr<AnimatorController> Controller(const std::string& json) {
    std::string error;
    auto parsed = AnimatorController::Parse(json, "test-controller", &error);
    EXPECT_TRUE(parsed) << error;
    return parsed;
}

// Each call makes its own texture and sprite, so two pictures can be told apart by pointer even at
// equal size.
inline std::shared_ptr<Sprite> Picture(int w = 4, int h = 4) { return Sprite::Create(std::make_shared<Texture2D>(w, h)); }

// A scroll view that remembers every position it was given, with the time.
class RecordingScroll : public Component, public ScrollPosition {
public:
    CS_COMPONENT(RecordingScroll)
    Vector2 position{0, 1};
    std::vector<float> setY;
    std::vector<long long> setFrames;
    Vector2 normalizedPosition() const override { return position; }
    void SetNormalizedPosition(Vector2 p) override {
        position = p;
        // The height and the frame are added together, so the same index in setY and setFrames
        // describes one call. Assigning position directly leaves no record.
        setY.push_back(p.y);
        setFrames.push_back(Time::frameCount);
    }
};

// A shared pop-up with its Menu, animator and scene close handler.
inline GameObject* PopUp(GameObject* parent, const std::string& path) {
    GameObject* popUp = Path(parent, path);
    popUp->AddComponent<Animator>()->SetController(
        Controller(R"({"parameters": [{"name": "IsOpen"}], "states": [{"name": "Idle"}, {"name": "Open"}]})"));
    popUp->AddComponent<Menu>();
    popUp->AddComponent<PopUpCloser>();
    // Hidden last, after all components have been added, so the pop-up starts closed.
    popUp->SetActive(false);
    return popUp;
}

inline GameObject* MessagePopUp(GameObject* canvas) {
    // The button below stores its listener as a target and the method name "Close". The name has
    // to be registered for a press to find the function.
    Registry::RegisterMethod("PopUpCloser", "Close", &PopUpCloser::Close);
    GameObject* message = PopUp(canvas, "PopUps/PopUpMessage");
    Path(message, "AnimationHolder/Body/Header/Text")->AddComponent<Text>();
    Path(message, "AnimationHolder/Body/Content/Text")->AddComponent<Text>();
    auto* ok = Path(message, "AnimationHolder/Body/ButtonOk")->AddComponent<Button>();
    ok->onClick.persistent.push_back({RefBase(message->GetComponent<PopUpCloser>()), "Close", {}});
    return message;
}

// The leaderboard: rows "RowEven", "RowOdd" and "RowPlayer" with their own
// background pictures and label colours; the scroll view records.
struct Board {
    // The plain pointers refer to objects owned by the scene and are valid as long as it is. The
    // sprites are shared, so tests can compare against them at any time.
    PopUpLeaderboard* board = nullptr;
    RecordingScroll* scroll = nullptr;
    GameObject* content = nullptr;
    std::shared_ptr<Sprite> even = Picture(), odd = Picture(), player = Picture();
    Color ordinaryInk{0.3f, 0.2f, 0.25f, 1}, playerInk{0.9f, 0.1f, 0.4f, 1};

    // Counts children of the content in their present order, so after a climb the same index can
    // be another entry's row.
    GameObject* Row(int i) const { return content->transform()->GetChild(i)->gameObject(); }
    platform::Text* Label(int i, const char* label) const {
        // Uses Find instead of Path, so reading a label does not add objects to the row under
        // test.
        return Row(i)->transform()->Find(label)->gameObject()->GetComponent<platform::Text>();
    }
    std::shared_ptr<Sprite> Background(int i) const { return Row(i)->GetComponent<Image>()->sprite; }
};

inline GameObject* RowTemplate(GameObject* templates, const std::string& name, std::shared_ptr<Sprite> picture,
                               Color ink) {
    GameObject* row = Path(templates, name);
    row->AddComponent<Image>()->SetSprite(std::move(picture));
    Path(row, "Medal")->AddComponent<Image>();
    for (const char* label : {"Place", "Name", "Points"}) Path(row, label)->AddComponent<Text>()->color = ink;
    return row;
}

inline Board BuildBoard(GameObject* parent) {
    Board b;
    // Without a parent the leaderboard becomes a root object of its own.
    GameObject* root = parent ? Path(parent, "PopUpLeaderboard") : GameObject::Create("PopUpLeaderboard");
    b.board = root->AddComponent<PopUpLeaderboard>();
    b.scroll = Path(root, "AnimationHolder/Scroll")->AddComponent<RecordingScroll>();
    b.content = Path(root, "AnimationHolder/Scroll/Content");
    GameObject* templates = Path(root, "AnimationHolder/Templates");
    b.board->variant1 = Ref<GameObject>(RowTemplate(templates, "RowEven", b.even, b.ordinaryInk));
    b.board->variant2 = Ref<GameObject>(RowTemplate(templates, "RowOdd", b.odd, b.ordinaryInk));
    b.board->playerVariant = Ref<GameObject>(RowTemplate(templates, "RowPlayer", b.player, b.playerInk));
    // Hides the three originals through their parent, so they do not show beside the rows in
    // Content.
    templates->SetActive(false);
    root->SetActive(false);
    return b;
}

// A ranking of `count` computer entries "P0", "P1", ... scoring 1000, 990, ...,
// with the player "Me" put at `playerIndex` (between its neighbours' scores).
inline void Ranking(int count, int playerIndex) {
    std::vector<NameAndScore> list;
    // k moves on for computer entries alone, so their names have no gap: count 3 with playerIndex
    // 1 gives P0 with 1000, Me with 990 and P1 with 980. An index outside the range produces no
    // entry for Me.
    for (int i = 0, k = 0; i < count; ++i) {
        if (i == playerIndex)
            list.emplace_back("Me", 1000 - 10 * i, true);
        else
            list.emplace_back("P" + std::to_string(k++), 1000 - 10 * i);
    }
    GlobalRanking::Replace(std::move(list), "Me");
}

// The ranking with entry `index` scoring `score`, as after a contest.
inline void SetScore(size_t index, int score) {
    // Works on a copy and hands it back through Replace, in the same order even if the new score
    // no longer fits it. The index must be valid; it is not checked.
    std::vector<NameAndScore> list = GlobalRanking::entries;
    list[index].score = score;
    GlobalRanking::Replace(std::move(list), GlobalRanking::playerName);
}

}  // namespace contesttest
