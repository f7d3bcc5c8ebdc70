/*
 * Loads JSON scenes, prefabs and catalogues from the fixtures folder and checks the objects,
 * references, events and pictures that come out, or the messages when a file is faulty. The Probe
 * component holds a field of each kind to be filled in, Receiver records the calls it gets from
 * events, and Picture remembers the size it was drawn at. The fixture registers these types with
 * the static Registry and AssetLoaders before anything is read. Validation only reports problems,
 * while building creates the objects in the active scene.
 */
#include "platform/data/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/World.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Prefab.h"
#include "platform/data/Resources.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

enum class Mood { Calm, Happy };

// Stands for an image without drawing one: the test loader stores the requested size here so that
// it can be checked.
struct Picture : Asset {
    Vector2 drawnAt;
};

struct ShelfItem {
    int price = 0;
    std::shared_ptr<Picture> icon;
    void Reflect(Fields& f) {
        f.Field("price", price);
        f.Field("icon", icon);
    }
};

struct Shelf : DataAsset {
    std::vector<ShelfItem> items;
    void Reflect(Fields& f) override { f.Field("items", items); }
};

// Stands in for the UI's rectangle transform: only its size matters here.
class RectTransform : public Transform {
public:
    CS_COMPONENT(RectTransform)
    Vector2 size{100, 100};
    // The base fields must still be read, so the base Reflect is called as well as the size field.
    void Reflect(Fields& f) override {
        Transform::Reflect(f);
        f.Field("size", size);
    }
};

// Turns every call into a line of text, so that one comparison checks the order, the method and
// the argument together. There is one method for each kind of argument an event can carry.
class Receiver : public Component {
public:
    CS_COMPONENT(Receiver)
    std::vector<std::string> calls;
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Count(int i) { calls.push_back("Count " + std::to_string(i)); }
    // std::to_string prints six decimals, so 0.5 is recorded as "Scale 0.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle true" : "Toggle false"); }
    // Records the object's full path, or "null", so a reference to the wrong object shows up in
    // the text.
    void Point(GameObject* g) { calls.push_back("Point " + (g ? g->transform()->Path() : std::string("null"))); }
};

struct Entry {
    int count = 0;
    std::string label;
    // White unless the file says otherwise.
    Color tint{1, 1, 1, 1};
    Ref<GameObject> link;
    void Reflect(Fields& f) {
        f.Field("count", count);
        f.Field("label", label);
        f.Field("tint", tint);
        f.Field("link", link);
    }
};

class Probe : public Component {
public:
    CS_COMPONENT(Probe)
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    Vector2 size;
    Vector3 offset;
    Color tint;
    Rect area;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Receiver> receiver;
    std::vector<Entry> entries;
    std::shared_ptr<Picture> picture;
    std::shared_ptr<Shelf> shelf;
    SceneEvent onDone;
    // Stays -1 until Awake has run, which tells "not awake yet" apart from a count of 0.
    int countAtAwake = -1;
    std::string targetAtAwake;

    // These strings are the keys expected in the scene files. The error tests depend on them:
    // "cuont" is answered with the suggestion "count".
    void Reflect(Fields& f) override {
        f.Field("count", count);
        f.Field("speed", speed);
        f.Field("flag", flag);
        f.Field("text", text);
        f.Field("size", size);
        f.Field("offset", offset);
        f.Field("tint", tint);
        f.Field("area", area);
        f.Field("mood", mood);
        f.Field("target", target);
        f.Field("receiver", receiver);
        f.Field("entries", entries);
        f.Field("picture", picture);
        f.Field("shelf", shelf);
        f.Field("onDone", onDone);
    }
    // Copies what the component can see at this moment, so a test can tell whether fields and
    // references were filled in before Awake.
    void Awake() override {
        countAtAwake = count;
        targetAtAwake = target ? target->transform()->Path() : "";
    }
};

}  // namespace

// The unnamed namespace is closed around this because the template being specialised belongs to
// platform. The names stand in the order of the enumerators.
template <>
struct platform::EnumNames<Mood> {
    static constexpr std::string_view names[] = {"Calm", "Happy"};
};

namespace {

// Built from this source file's own path, so the tests read the fixtures next to it whatever the
// working directory is.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

class SceneLoaderTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Resources::SetAssetsRoot(kFixtures);
        SceneLoader::ClearCache();
        // Starts from an empty loader table, so only the two asset types registered below are
        // known.
        AssetLoaders::ClearLoaders();
        Registry::RegisterComponent<Probe>("Probe");
        Registry::RegisterComponent<Receiver>("Receiver");
        Registry::RegisterComponent<RectTransform>("RectTransform");
        Registry::RegisterMethod("Receiver", "Say", &Receiver::Say);
        Registry::RegisterMethod("Receiver", "Count", &Receiver::Count);
        Registry::RegisterMethod("Receiver", "Scale", &Receiver::Scale);
        Registry::RegisterMethod("Receiver", "Toggle", &Receiver::Toggle);
        Registry::RegisterMethod("Receiver", "Point", &Receiver::Point);
        // Registered as sized, so the same file asked for at two sizes is two pictures, while a
        // repeat at one size is shared. The lambda captures the fixture and counts each real load.
        AssetLoaders::Register<Picture>(
            [this](const AssetRequest& r) {
                ++pictureLoads;
                auto p = std::make_shared<Picture>();
                p->drawnAt = r.DrawSize();
                return p;
            },
            AssetLoaders::kSized);
        AssetLoaders::RegisterDataAsset<Shelf>();
        // Supplies the size for a picture whose data gives none: the rectangle's size, or an empty
        // Vector2 for an object with a plain transform.
        AssetLoaders::SetObjectSizeProvider([](GameObject* go) {
            auto* rect = dynamic_cast<RectTransform*>(go->transform());
            return rect ? rect->size : Vector2{};
        });
    }
    void TearDown() override {
        AssetLoaders::SetObjectSizeProvider(nullptr);
        // The Picture loader points at this fixture, so it must go before the fixture does.
        AssetLoaders::ClearLoaders();
        SceneLoader::ClearCache();
        Resources::SetAssetsRoot({});
        WorldTest::TearDown();
    }
    // Registers the scene under its name and loads it at once, so objects are ready on return.
    // ASSERT needs a void function and leaves only this helper, so the calling test carries on
    // after a failure here.
    static void Load(const std::string& scene) {
        SceneManager::AddToBuild(scene, SceneLoader::Builder(SceneLoader::SceneFile(scene)));
        ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
    }
    // Null means either that there is no object at the path or that it lacks the component.
    template <class T>
    static T* Get(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    int pictureLoads = 0;
};

TEST_F(SceneLoaderTest, GoodSceneChecksCleanAndCreatesNothingWhenValidated) {
    EXPECT_EQ(SceneLoader::Validate("scenes/Good.json"), std::vector<std::string>{});
    EXPECT_EQ(Prefab::Validate("prefabs/Choice.json"), std::vector<std::string>{});
    // Checking must not leave anything behind in the active scene.
    EXPECT_EQ(World::Get().activeScene().rootCount(), 0);
    EXPECT_EQ(pictureLoads, 0) << "a check must not load pictures";
}

TEST_F(SceneLoaderTest, BuildsObjectsValuesAndReferences) {
    Load("Good");
    Probe* p = Get<Probe>("Canvas");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GameObject::Find("Canvas")->layer, 5);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "你好");
    EXPECT_EQ(p->size, (Vector2{10, 20}));
    EXPECT_EQ(p->offset, (Vector3{1, 2, 3}));
    EXPECT_NEAR(p->tint.r, 1.0f, 1e-6);
    // A channel of 128 out of 255 becomes about 0.502, compared with a tolerance because the
    // division is not exact.
    EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->area, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(p->mood, Mood::Happy);
    // A reference to an object declared later in the file, and to an inactive one.
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->transform()->Path(), "Canvas/PopUps/Gift");
    // The reference resolves even though the object is switched off.
    EXPECT_FALSE(p->target->activeSelf());
    // Without "#Type" a component field takes the object's component of that type.
    ASSERT_TRUE(p->receiver);
    EXPECT_EQ(p->receiver->gameObject()->name, "Listener");
    ASSERT_EQ(p->entries.size(), 2u);
    EXPECT_EQ(p->entries[0].label, "a");
    EXPECT_EQ(p->entries[0].link.get(), GameObject::Find("Listener"));
    EXPECT_EQ(p->entries[1].count, 2);
    EXPECT_EQ(p->entries[1].tint, (Color{0, 1, 0, 1}));
    // Fields are in place before Awake, which runs once the whole scene exists.
    EXPECT_EQ(p->countAtAwake, 3);
    EXPECT_EQ(p->targetAtAwake, "Canvas/PopUps/Gift");

    Transform* listener = GameObject::Find("Listener")->transform();
    EXPECT_EQ(listener->localPosition, (Vector3{1, 2, 3}));
    // Rotation is read back as Euler angles from the transform, which costs some precision, hence
    // the wider tolerance.
    EXPECT_NEAR(listener->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(listener->localScale, (Vector3{2, 2, 2}));
    // UI objects (with a rect, and everything below one) get the rectangle transform.
    EXPECT_NE(dynamic_cast<RectTransform*>(GameObject::Find("Canvas/PopUps")->transform()), nullptr);
    // Listener has no rectangle and no such parent, so it keeps the plain transform.
    EXPECT_EQ(dynamic_cast<RectTransform*>(listener), nullptr);
    EXPECT_FALSE(GameObject::Find("Listener")->GetComponent<Probe>()->enabled());
}

TEST_F(SceneLoaderTest, PersistentCallsCarryEveryArgumentKind) {
    Load("Good");
    Probe* p = Get<Probe>("Canvas");
    Receiver* r = Get<Receiver>("Listener");
    // Seven calls are stored, but Receiver records six; the remaining one switches on the Gift
    // object, which is checked at the end.
    ASSERT_EQ(p->onDone.GetPersistentEventCount(), 7);
    p->onDone.Invoke();
    // The calls arrive in order, and a text that begins with @ is still delivered as text.
    EXPECT_EQ(r->calls, (std::vector<std::string>{"Say hi", "Count 7", "Scale 0.500000", "Toggle true",
                                                  "Point Canvas/PopUps", "Say @home"}));
    EXPECT_TRUE(GameObject::Find("Canvas/PopUps/Gift")->activeSelf());
}

TEST_F(SceneLoaderTest, PrefabInstancesAreSeparateCopiesWithTheirOverrides) {
    Load("Good");
    Probe* first = Get<Probe>("Canvas/PopUps/First");
    Probe* second = Get<Probe>("Canvas/PopUps/Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A reference inside the prefab points into its own instance.
    EXPECT_EQ(first->target.get(), GameObject::Find("Canvas/PopUps/First/Icon"));
    // Each instance finds its own Icon. Were references resolved once for the prefab, both would
    // point at the same object.
    EXPECT_EQ(second->target.get(), GameObject::Find("Canvas/PopUps/Second/Icon"));
    EXPECT_EQ(first->text, "choice");
    // Second replaces the text, sets its Icon's count to 9 and hides its Lock, and none of this
    // may show up in First, which keeps "choice", 1 and a visible Lock.
    EXPECT_EQ(second->text, "override");
    EXPECT_EQ(Get<Probe>("Canvas/PopUps/First/Icon")->count, 1);
    EXPECT_EQ(Get<Probe>("Canvas/PopUps/Second/Icon")->count, 9);
    EXPECT_TRUE(GameObject::Find("Canvas/PopUps/First/Lock")->activeSelf());
    EXPECT_FALSE(GameObject::Find("Canvas/PopUps/Second/Lock")->activeSelf());
    // Overrides may add components and children below the instance, and the scene can refer to them.
    EXPECT_EQ(first->receiver.get(), nullptr);
    // This Receiver exists only because the override added it to Second's Lock, so references must
    // be resolved after the overrides are applied.
    ASSERT_TRUE(second->receiver);
    EXPECT_EQ(second->receiver->gameObject(), GameObject::Find("Canvas/PopUps/Second/Lock"));
    EXPECT_NE(GameObject::Find("Canvas/PopUps/Second/Lock/Badge"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/PopUps/First/Lock/Badge"), nullptr);
}

TEST_F(SceneLoaderTest, PicturesAreSizedFromTheDataOrTheObjectAndShared) {
    Load("Good");
    Probe* canvas = Get<Probe>("Canvas");
    Probe* first = Get<Probe>("Canvas/PopUps/First");
    Probe* second = Get<Probe>("Canvas/PopUps/Second");
    ASSERT_TRUE(canvas->picture && first->picture);
    // Two sizes of one file are in play here: 576x1024 for the canvas and 80x80 for both prefab
    // instances.
    EXPECT_EQ(canvas->picture->drawnAt, (Vector2{576, 1024}));
    EXPECT_EQ(first->picture->drawnAt, (Vector2{80, 80}));
    EXPECT_EQ(first->picture, second->picture) << "same file at the same size is one asset";
    // The loader above sets only drawnAt, so path and name are filled in around it; the name is
    // the file name without folder and extension.
    EXPECT_EQ(first->picture->path, "art/dot.svg");
    EXPECT_EQ(first->picture->name, "dot");
    // The catalogue is read through its fields; its icons load through the same table.
    ASSERT_TRUE(canvas->shelf);
    // Checked with ASSERT because the lines below index into the list.
    ASSERT_EQ(canvas->shelf->items.size(), 2u);
    EXPECT_EQ(canvas->shelf->items[1].price, 20);
    EXPECT_EQ(canvas->shelf->items[1].icon->drawnAt, (Vector2{32, 32}));
    EXPECT_EQ(canvas->shelf->name, "shelf");
    // canvas 576x1024, choice 80x80, and the catalogue's unsized and 32x32 icons.
    EXPECT_EQ(pictureLoads, 4);
}

// Pairs a faulty file with the pieces of text that must all appear in its one error message.
// Pieces rather than the whole message leave the wording between them free to change.
struct BadCase {
    const char* file;
    std::vector<const char*> fragments;
};

class SceneLoaderErrors : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneLoaderErrors, NameTheFileObjectComponentAndField) {
    const BadCase& c = GetParam();
    auto errors = SceneLoader::Validate(c.file);
    // Each fixture contains exactly one fault, so a second message would mean that it was reported
    // twice or caused a follow-on error. The ASSERT also guards the errors[0] below.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    for (const char* fragment : c.fragments) EXPECT_NE(errors[0].find(fragment), std::string::npos) << errors[0];
    // Building the same file reports the same fault (and logs it).
    World::Reset();
    // Build is called directly here and not through SceneManager, so the test itself opens and
    // closes the build on the active scene.
    World::Get().BeginBuild(&World::Get().activeScene());
    auto built = SceneLoader::Build(c.file);
    World::Get().EndBuild();
    // Validating and building must agree word for word, so that a start-up check finds what a real
    // load would.
    EXPECT_EQ(built, errors);
    EXPECT_TRUE(Debug::Contains(errors[0]));
}

// The cases cover misspelt keys, types and methods, references to missing objects, components and
// files, a value of the wrong type, and faults inside a prefab or catalogue, where the message
// must lead to that inner file.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneLoaderErrors,
    ::testing::Values(
        BadCase{"scenes/TypoField.json",
                {"scenes/TypoField.json: ", "object \"Root/Child\"", "component Probe", "field \"cuont\"",
                 "unknown field", "did you mean \"count\""}},
        BadCase{"scenes/MissingObject.json",
                {"scenes/MissingObject.json: ", "object \"Root\"", "component Probe", "field \"target\"",
                 "there is no object \"Root/Gone\""}},
        BadCase{"scenes/UnknownType.json",
                {"scenes/UnknownType.json: ", "object \"Root\"", "unknown component type \"Probee\"",
                 "did you mean \"Probe\""}},
        BadCase{"scenes/UnknownMethod.json",
                {"object \"Root\"", "component Probe", "field \"onDone[0].method\"",
                 "no method \"Shout\" is registered on Receiver"}},
        BadCase{"scenes/WrongType.json", {"component Probe", "field \"count\"", "should be a whole number"}},
        BadCase{"scenes/MissingAsset.json", {"field \"picture\"", "there is no asset file art/none.svg"}},
        BadCase{"scenes/NoComponent.json", {"field \"receiver\"", "has no Receiver component"}},
        BadCase{"scenes/UnknownKey.json", {"object \"Root\"", "unknown key \"childern\"", "did you mean \"children\""}},
        BadCase{"scenes/BadOverride.json", {"scenes/BadOverride.json: ", "the prefab has no object \"Nope\""}},
        // A fault inside a prefab names the prefab's file and the object's place in the scene.
        BadCase{"scenes/BadPrefabField.json",
                {"bad_prefabs/Typo.json: ", "object \"Root/Item/Inner\"", "field \"speeed\"", "\"speed\""}},
        BadCase{"scenes/BadCatalogue.json",
                {"field \"shelf\"", "catalogues/shelf_typo.json: field \"items[0].prise\"", "did you mean \"price\""}},
        BadCase{"scenes/NoSuchScene.json", {"scenes/NoSuchScene.json: ", "no such file"}}),
    [](const auto& info) {
        // Names each case after its file, so scenes/TypoField.json becomes TypoField. Test names
        // must be unique and free of slashes and dots, so two cases cannot share a file stem.
        std::string name = std::filesystem::path(info.param.file).stem().string();
        return name;
    });

TEST_F(SceneLoaderTest, BuildListRegistersExistingScenesInOrderAndSkipsTheRest) {
    // Registering looks only at whether a scene's file exists: TypoField is listed despite its
    // faulty contents, while NotMadeYet is skipped with a log line and is not an error.
    auto list = SceneLoader::RegisterBuild();
    EXPECT_EQ(list.errors, std::vector<std::string>{});
    EXPECT_EQ(list.scenes, (std::vector<std::string>{"Good", "TypoField"}));
    EXPECT_EQ(list.skipped, std::vector<std::string>{"NotMadeYet"});
    // The index follows the order of the list, counted from 0.
    EXPECT_EQ(SceneManager::SceneNameAt(1), "TypoField");
    EXPECT_TRUE(Debug::Contains("NotMadeYet"));
    // The start-up check finds the broken scene of the build.
    auto errors = SceneLoader::ValidateAll(list.scenes);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // Good adds no message, so the single error belongs to TypoField.
    EXPECT_NE(errors[0].find("cuont"), std::string::npos);
}

TEST_F(SceneLoaderTest, PrefabInstantiatedByCodeIsAwakeUnderItsParent) {
    Load("Good");
    GameObject* popUps = GameObject::Find("Canvas/PopUps");
    // The scene is already running, so the new objects must be attached and awake by the time this
    // returns.
    GameObject* copy = Prefab::Instantiate("prefabs/Choice.json", popUps->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), popUps->transform());
    auto* probe = copy->GetComponent<Probe>();
    // Zero is the field's default, while -1 would mean that Awake had not run.
    EXPECT_EQ(probe->countAtAwake, 0);
    // Looked up from the copy itself, because Good already holds other instances of this prefab
    // that have their own Icon.
    EXPECT_EQ(probe->target.get(), copy->transform()->Find("Icon")->gameObject());
    EXPECT_NE(dynamic_cast<RectTransform*>(copy->transform()), nullptr);
    // A missing prefab gives null and a log line naming the file; no parent is passed in this
    // call.
    EXPECT_EQ(Prefab::Instantiate("prefabs/Missing.json"), nullptr);
    EXPECT_TRUE(Debug::Contains("prefabs/Missing.json"));
}

TEST_F(SceneLoaderTest, DataAssetLoadsByCodeAndReportsItsOwnErrors) {
    auto shelf = AssetLoaders::Load<Shelf>("catalogues/shelf.json");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->items[0].price, 10);
    // A second load returns the same object and not an equal copy, so code and scenes can share
    // one catalogue.
    EXPECT_EQ(AssetLoaders::Load<Shelf>("catalogues/shelf.json"), shelf);
    // One unknown field makes the whole catalogue null; no half-read shelf is handed out.
    EXPECT_EQ(AssetLoaders::Load<Shelf>("catalogues/shelf_typo.json"), nullptr);
    EXPECT_TRUE(Debug::Contains("items[0].prise"));
    // Check returns the problem as text for the caller, where Load returns null and leaves the
    // reason in the log.
    auto problem = AssetLoaders::Check(std::type_index(typeid(Shelf)), AssetRequest{"catalogues/shelf_typo.json"});
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("unknown field"), std::string::npos);
}

}  // namespace
