/*
 * Checks when component callbacks run and how objects live through scene loads, activation,
 * destruction, cloning and reparenting. Components of one recording type append their tag and the
 * callback's name to a shared list, and the tests compare that list as a whole, so a wrong order,
 * a missing call and an extra call all fail. Scenes are registered as build functions and loaded
 * by name or index, while Frames drives the steps that wait for a frame. The remaining tests look
 * at object paths, references and transforms directly, without the list.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Global because the probes are created inside scene build functions, out of the tests' reach.
// SetUp empties it so that events do not carry over from one test to the next.
std::vector<std::string> g_events;

class Probe : public Component {
public:
    CS_COMPONENT(Probe)
    std::string tag = "p";
    Ref<GameObject> buddy;
    void Reflect(Fields& f) override {
        f.Field("tag", tag);
        f.Field("buddy", buddy);
    }
    void Awake() override { g_events.push_back(tag + ":Awake"); }
    void OnEnable() override { g_events.push_back(tag + ":OnEnable"); }
    void Start() override { g_events.push_back(tag + ":Start"); }
    void Update() override { g_events.push_back(tag + ":Update"); }
    void OnDisable() override { g_events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag + ":OnDestroy"); }
};

class LifecycleTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so whatever its set-up might record is cleared as well.
        WorldTest::SetUp();
        g_events.clear();
    }
};

void BuildScene(Scene&, const std::string& tag) {
    auto* go = GameObject::Create("Root");
    // The tag is assigned only once AddComponent has returned, which is what makes a premature
    // Awake visible in the list.
    go->AddComponent<Probe>()->tag = tag;
}
}  // namespace

TEST_F(LifecycleTest, OrderAcrossASceneLoad) {
    SceneManager::AddToBuild("A", [](Scene& s) { BuildScene(s, "a"); });
    SceneManager::AddToBuild("B", [](Scene& s) { BuildScene(s, "b"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    // Built in one go: Awake and OnEnable wait for the whole scene; the tag
    // is set after AddComponent, so the scene build must defer them.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // This frame adds a:Start and a:Update, since Start waits for the first frame after the load.
    Frames(1);
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");  // a plain load happens at the end of the frame
    // Scene A still gets its second Update in this frame; only then is it disabled and destroyed,
    // and B is awakened. B's Start and first Update come with the next frame.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update",
                                                  "a:OnDisable", "a:OnDestroy", "b:Awake", "b:OnEnable", "b:Start",
                                                  "b:Update"}));
}

// What only the old scene used can be let go before the new scene loads
// its own: the unloaded listeners run between the two.
TEST_F(LifecycleTest, ListenersHearTheOldSceneGoBeforeTheNewOneIsBuilt) {
    SceneManager::AddToBuild("A", [](Scene& s) { BuildScene(s, "a"); });
    SceneManager::AddToBuild("B", [](Scene& s) {
        // Scenes are numbered in the order they were added, so B reports 1.
        g_events.push_back("build " + std::to_string(s.buildIndex));
        BuildScene(s, "b");
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    // Counting the roots shows that the old objects are already gone when the listener runs, not
    // merely marked for destruction.
    SceneManager::AddSceneUnloadedListener([] {
        g_events.push_back("unloaded, " + std::to_string(SceneManager::GetActiveScene()->roots.size()) + " roots");
    });
    SceneManager::AddSceneLoadedListener([](Scene& s) { g_events.push_back("loaded " + s.name); });
    // Drops the events of loading A, so the list covers the switch to B alone.
    g_events.clear();
    ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy", "unloaded, 0 roots", "build 1",
                                                  "b:Awake", "b:OnEnable", "loaded B"}));
}

TEST_F(LifecycleTest, UnknownSceneKeepsTheCurrentOne) {
    SceneManager::AddToBuild("A", [](Scene& s) { BuildScene(s, "a"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    // The name is refused at the call itself. The frame that follows shows that no load was left
    // queued for its end.
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_TRUE(Debug::Contains("Nope"));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveLoadsAndAsyncLoadsFinishLater) {
    SceneManager::AddToBuild("A", [](Scene& s) { BuildScene(s, "a"); });
    SceneManager::AddToBuild("B", [](Scene& s) { BuildScene(s, "b"); });
    SceneManager::LoadSceneNow("A");
    auto* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // Index 1 is B, the second scene added.
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    Frames(1);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    // One frame was too few and six in total are enough; the exact frame in which the load
    // completes is left open.
    Frames(5);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    // Comparing pointers proves that the same object survived, not that an equal one was made
    // again.
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(LifecycleTest, DeactivationAndDeferredDestroy) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    auto* probe = child->AddComponent<Probe>();
    Ref<Probe> ref = probe;
    // Lets the probe get through its first callbacks, which are then cleared so that only the
    // effects of SetActive remain.
    Frames(1);
    g_events.clear();
    // Hiding the parent switches off the child in the hierarchy but leaves the child's own flag
    // set, so showing the parent again brings the child back.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(1);  // no Update while hidden
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p:OnDisable", "p:OnEnable"}));
    // The probe sits on the child, so the reference going false also shows that destroying a
    // parent takes its children along.
    Object::Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("P"), nullptr);
}

TEST_F(LifecycleTest, FindByPathAndIndex) {
    auto* canvas = GameObject::Create("Canvas");
    // The creation order fixes the indices: PopUps is [0] and Other is [1], which makes [2] the
    // first index past the end.
    for (const char* n : {"PopUps", "Other"}) GameObject::Create(n)->transform()->SetParent(canvas->transform());
    auto* dialog = GameObject::Create("PopUpDialog");
    dialog->transform()->SetParent(canvas->transform()->Find("PopUps"));
    // Inactive on purpose: the path and index searches below must find hidden objects too.
    dialog->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/PopUps/PopUpDialog"), dialog);
    EXPECT_EQ(canvas->transform()->Find("[0]/[0]"), dialog->transform());
    EXPECT_EQ(canvas->transform()->Find("[2]"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("PopUps/Missing"), nullptr);
    EXPECT_EQ(dialog->transform()->Path(), "Canvas/PopUps/PopUpDialog");
}

TEST_F(LifecycleTest, InstantiateRemapsReferencesInsideTheCopy) {
    auto* outside = GameObject::Create("Outside");
    auto* tmpl = GameObject::Create("Template");
    auto* inner = GameObject::Create("Inner");
    inner->transform()->SetParent(tmpl->transform());
    inner->transform()->localPosition = {3, 4, 0};
    auto* a = tmpl->AddComponent<Probe>();
    // One reference points into the tree being cloned and the other out of it. The first must lead
    // to the clone's own Inner, the second must stay on Outside.
    a->buddy = inner;
    auto* b = inner->AddComponent<Probe>();
    b->buddy = outside;
    auto* parent = GameObject::Create("Parent");
    parent->transform()->localPosition = {10, 0, 0};

    GameObject* copy = Instantiate(tmpl, parent->transform(), false);
    ASSERT_NE(copy, nullptr);
    GameObject* copyInner = copy->transform()->Find("Inner")->gameObject();
    EXPECT_NE(copyInner, inner);
    EXPECT_EQ(copy->GetComponent<Probe>()->buddy.get(), copyInner);
    EXPECT_EQ(copyInner->GetComponent<Probe>()->buddy.get(), outside);
    // Parent at (10, 0, 0) plus Inner's local (3, 4, 0) gives (13, 4, 0), so the copy took its
    // place relative to its new parent.
    EXPECT_EQ(copyInner->transform()->position(), (Vector3{13, 4, 0}));
    EXPECT_EQ(a->buddy.get(), inner);  // the original is untouched

    // The reference turns false at once, with no frame in between, unlike after Destroy.
    Object::DestroyImmediate(inner);
    EXPECT_FALSE(a->buddy);
}

TEST_F(LifecycleTest, WorldTransformsAndReparenting) {
    auto* p = GameObject::Create("P");
    p->transform()->localPosition = {1, 2, 0};
    p->transform()->localScale = {2, 2, 1};
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* c = GameObject::Create("C");
    c->transform()->SetParent(p->transform(), false);
    c->transform()->localPosition = {1, 0, 0};
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and
    // moved by (1, 2, 0), which gives (1, 4, 0).
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    // Keeping the world placement without a parent means the child must take over the parent's
    // turn of 90 degrees and scale of 2 as its own local values.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->position().y, 4, 1e-5);
    EXPECT_NEAR(c->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(c->transform()->localScale.x, 2, 1e-5);
}
