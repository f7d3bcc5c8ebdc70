// Scene data: a scene file (or the prefab a fixture scene instantiates)
// replaced by the input. The loader reports faults instead of crashing, and
// its promise holds: a scene that checks clean also builds without an error.
// The built scene then runs two frames, so that its calls go off.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

enum class Mood { Calm, Happy };

// Stands in for a drawable asset: it holds no pixels, just the draw size its loader was asked for.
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

class Receiver : public Component {
public:
    // One handler for each argument type a call can carry: string, int, float, bool and object.
    CS_COMPONENT(Receiver)
    int calls = 0;
    void Say(std::string) { ++calls; }
    void Count(int) { ++calls; }
    void Scale(float) { ++calls; }
    void Toggle(bool) { ++calls; }
    // Takes null as well: an object adds 1 to calls, null adds 2, so the pointer is tested but not
    // dereferenced.
    void Point(GameObject* g) { calls += g ? 1 : 2; }
};

struct Entry {
    int count = 0;
    std::string label;
    Color tint{1, 1, 1, 1};
    // An object reference inside a list element, so links are also read below the component's own
    // fields.
    Ref<GameObject> link;
    void Reflect(Fields& f) {
        f.Field("count", count);
        f.Field("label", label);
        f.Field("tint", tint);
        f.Field("link", link);
    }
};

// One field of every kind the loader reads; its calls run at Start.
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
    void Start() override { onDone.Invoke(); }
};

}  // namespace

template <>
struct platform::EnumNames<Mood> {
    // Indexed by enumerator value, so the order must follow Mood: index 0 is Calm, 1 is Happy.
    static constexpr std::string_view names[] = {"Calm", "Happy"};
};

namespace {

// A private copy of the fixture assets, where the input is written.
fs::path& Root() {
    static fs::path root;
    return root;
}

// Runs at process exit. The error_code overload reports a failed removal through ec, which is
// ignored.
void RemoveRoot() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
}

void SetUpOnce() {
    static const bool done = [] {
        // The process id keeps fuzz processes that run at the same time out of each other's
        // folder.
        Root() = fs::temp_directory_path() / ("chickstyle-fuzz-scene-" + std::to_string(::getpid()));
        // A folder left under a reused process id must go first, because the copy below does not
        // overwrite and would throw on existing files.
        fs::remove_all(Root());
        // Copies the contents of the fixture folder, so prefabs and scenes sit directly under
        // Root().
        fs::copy(fs::path(CHICKSTYLE_FUZZ_FIXTURES) / "scene", Root(), fs::copy_options::recursive);
        // Registered after the first Root() call, so at exit the handler runs before the static
        // path it uses is destroyed.
        std::atexit(RemoveRoot);
        Resources::SetAssetsRoot(Root());
        Registry::RegisterComponent<Probe>("Probe");
        Registry::RegisterComponent<Receiver>("Receiver");
        Registry::RegisterComponent<RectTransform>("RectTransform");
        Registry::RegisterMethod("Receiver", "Say", &Receiver::Say);
        Registry::RegisterMethod("Receiver", "Count", &Receiver::Count);
        Registry::RegisterMethod("Receiver", "Scale", &Receiver::Scale);
        Registry::RegisterMethod("Receiver", "Toggle", &Receiver::Toggle);
        Registry::RegisterMethod("Receiver", "Point", &Receiver::Point);
        AssetLoaders::Register<Picture>(
            [](const AssetRequest& r) {
                auto p = std::make_shared<Picture>();
                p->drawnAt = r.DrawSize();
                return p;
            },
            AssetLoaders::kSized);
        AssetLoaders::RegisterDataAsset<Shelf>();
        return true;
    }();
    (void)done;
}

// Truncates, so a short input keeps no tail of a longer earlier one; the stream closes on return,
// before the loader reads the file.
void Write(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

// The first byte picks the role of the rest: 3 has bit 0 set and writes the prefab, 2 writes a
// scene. Empty input gives selector 0 and an empty scene file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    fuzzsupport::QuietLog();
    auto [selector, text] = fuzzsupport::TakeSelector(data, size);

    // Bit 0: the input is the prefab that the fixture scene instantiates
    // twice (once with overrides); otherwise it is a scene of its own.
    const bool asPrefab = selector & 1;
    const fs::path fixturePrefab = fs::path(CHICKSTYLE_FUZZ_FIXTURES) / "scene/prefabs/Choice.json";
    if (asPrefab) {
        Write(Root() / "prefabs/Choice.json", text);
    } else {
        // An earlier prefab input may have left its text here. Restoring the fixture keeps a scene
        // input's result independent of the inputs that ran before it.
        fs::copy_file(fixturePrefab, Root() / "prefabs/Choice.json", fs::copy_options::overwrite_existing);
        Write(Root() / "scenes/Fuzz.json", text);
    }
    // Shop.json is not overwritten by either branch, so a prefab input meets the same scene each
    // time.
    const std::string file = asPrefab ? "scenes/Shop.json" : "scenes/Fuzz.json";

    World::Reset();
    SceneManager::ClearBuild();
    // The same paths hold new text on each input, so anything cached from the last one would be
    // stale.
    SceneLoader::ClearCache();
    const std::vector<std::string> checked = SceneLoader::Validate(file);

    std::vector<std::string> built;
    // The callback holds references to built and file, so ClearBuild at the end must drop it
    // before these locals go away.
    SceneManager::AddToBuild("Fuzz", [&](Scene&) { built = SceneLoader::Build(file); });
    SceneManager::LoadSceneNow("Fuzz");
    // Checked in one direction only: a scene with reported faults may build with or without
    // errors. The first error is printed because FUZZ_CHECK shows just the condition.
    if (checked.empty()) {
        if (!built.empty()) std::fprintf(stderr, "checked clean, built with: %s\n", built.front().c_str());
        FUZZ_CHECK(built.empty());
    }
    // Runs for faulty scenes too, so whatever part of them was built must also survive its frames.
    MainLoop::RunFrames(2);

    World::Reset();
    SceneManager::ClearBuild();
    return 0;
}
