/*
 * Exercises FieldCopy::Copy between two components of one type and checks that declared fields
 * arrive and everything else in the target stays as it was. The component's Reflect is the only
 * description of what may be copied, so the tests work by giving source and target different
 * values and comparing afterwards. The first test starts from a fully filled source, the second
 * from a default one copied over a target that already holds data. Both run in the world fixture
 * because references to game objects are among the fields.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldCopy.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneEvent.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

enum class Mood { Calm, Cross };

struct Piece {
    std::string label;
    int count = 0;
    void Reflect(Fields& f) {
        f.Field("label", label);
        f.Field("count", count);
    }
};

struct Picture : Asset {};

// Every kind of field a Reflect may declare, a report only writers see, and
// run-time state that a copy must not take.
class Everything : public Component {
public:
    CS_COMPONENT(Everything)
    bool on = false;
    int number = 0;
    float ratio = 0;
    std::string text;
    Vector2 at;
    Vector3 where;
    Color tint;
    Rect area;
    Mood mood = Mood::Calm;
    Ref<GameObject> buddy;
    std::shared_ptr<Picture> picture;
    Piece piece;
    std::shared_ptr<Piece> shared;
    std::vector<Piece> pieces;
    std::vector<int> numbers;
    SceneEvent onDone;
    int report = 0;        // written for the driver only
    int runTime = 0;       // not declared at all
    int reportsRead = 0;

    void Reflect(Fields& f) override {
        f.Field("on", on);
        f.Field("number", number);
        f.Field("ratio", ratio);
        f.Field("text", text);
        f.Field("at", at);
        f.Field("where", where);
        f.Field("tint", tint);
        f.Field("area", area);
        f.Field("mood", mood);
        f.Field("buddy", buddy);
        f.Field("picture", picture);
        f.Field("piece", piece);
        f.Field("shared", shared);
        f.Field("pieces", pieces);
        f.Field("numbers", numbers);
        f.Field("onDone", onDone);
        if (!f.IsReading()) {
            // The visitor gets a local, so nothing it does to shown can reach report. A reading
            // pass skips the block entirely.
            int shown = report;
            f.Field("report", shown);
            ++reportsRead;
        }
    }
};

class FieldCopyTest : public testsupport::WorldTest {};

TEST_F(FieldCopyTest, EveryDeclaredFieldArrivesAndNothingElse) {
    GameObject* buddy = GameObject::Create("Buddy");
    Everything from;
    from.on = true;
    from.number = 7;
    from.ratio = 0.25f;
    from.text = "hello";
    from.at = {1, 2};
    from.where = {3, 4, 5};
    from.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    from.area = {1, 2, 3, 4};
    from.mood = Mood::Cross;
    // References are expected to arrive as the same object, not as a clone; the same goes for the
    // picture asset, which is compared by pointer below.
    from.buddy = buddy;
    from.picture = std::make_shared<Picture>();
    from.piece = {"one", 1};
    from.shared = std::make_shared<Piece>(Piece{"shared", 2});
    from.pieces = {{"a", 3}, {"b", 4}};
    from.numbers = {5, 6, 7};
    // A default call is enough, as only the length of the list is checked.
    from.onDone.persistent.push_back(PersistentCall{});
    from.report = 99;
    from.runTime = 42;

    Everything to;
    to.pieces = {{"x", 0}, {"y", 0}, {"z", 0}};  // a longer list gives way to the source's
    // -1 is neither the default 0 nor the source's 99, so both a reset and a copied report would
    // show.
    to.report = -1;
    FieldCopy::Copy(from, to);

    EXPECT_TRUE(to.on);
    EXPECT_EQ(to.number, 7);
    EXPECT_EQ(to.ratio, 0.25f);
    EXPECT_EQ(to.text, "hello");
    EXPECT_EQ(to.at, (Vector2{1, 2}));
    EXPECT_EQ(to.where, (Vector3{3, 4, 5}));
    EXPECT_EQ(to.tint, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(to.area.width, 3);
    EXPECT_EQ(to.mood, Mood::Cross);
    EXPECT_EQ(to.buddy.get(), buddy);
    EXPECT_EQ(to.picture, from.picture);
    EXPECT_EQ(to.piece.label, "one");
    // Stops the test here on null, before the next line dereferences it.
    ASSERT_TRUE(to.shared);
    EXPECT_EQ(to.shared->label, "shared");
    // Three entries shrink to two, and the assertion guards the index 1 used below.
    ASSERT_EQ(to.pieces.size(), 2u);
    EXPECT_EQ(to.pieces[1].label, "b");
    EXPECT_EQ(to.pieces[1].count, 4);
    EXPECT_EQ(to.numbers, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(to.onDone.persistent.size(), 1u);
    EXPECT_EQ(to.report, -1);  // the report is the source's to show, not to hand on
    EXPECT_EQ(to.runTime, 0);
    // The source is only read.
    EXPECT_EQ(from.pieces.size(), 2u);
    // Reflect hands out non-const references, so a copy that mixed up its directions could change
    // the source.
    EXPECT_EQ(from.numbers, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(from.report, 99);
}

TEST_F(FieldCopyTest, EmptyOnesStayEmpty) {
    Everything from;
    Everything to;
    // An empty source list must clear this entry; skipping empty lists would leave the 1 behind.
    to.numbers = {1};
    FieldCopy::Copy(from, to);
    EXPECT_FALSE(to.shared);
    EXPECT_FALSE(to.buddy);
    EXPECT_TRUE(to.numbers.empty());
}

}  // namespace
