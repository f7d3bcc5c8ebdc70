/*
 * Checks how JsonRecords writes records to JSON text and reads them back through the Reflect of
 * each type. Reading has two levels of failure: a text that is no JSON object returns false and
 * leaves the record alone, while a single unsuitable value is skipped with a warning and the rest
 * is still read. The tests cover both, along with exact output, number limits and randomly altered
 * texts. Warnings are looked up in the Debug log, which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/JsonRecords.h"

using platform::Color;
using platform::Debug;
using platform::Fields;
using platform::JsonRecords;
using platform::Vector2;

namespace {

// Written as its number, so the order matters to stored texts: Video is 2, as the round-trip test
// expects.
enum class Kind { None, Coins, Video };

struct Day {
    std::string dateVal;
    bool sign = false;
    void Reflect(Fields& f) {
        f.Field("dateVal", dateVal);
        f.Field("sign", sign);
    }
    // Lets the tests compare whole lists of days in one expectation.
    bool operator==(const Day&) const = default;
};

struct Week {
    std::vector<Day> target;
    void Reflect(Fields& f) { f.Field("target", target); }
};

struct Everything {
    // The defaults here and below are largely non-zero, so that a field left alone can be told
    // from one reset to zero.
    int count = 3;
    float scale = 1.5f;
    bool on = true;
    std::string title = "默认";
    Kind kind = Kind::Coins;
    Vector2 offset{1, 2};
    Color tint{1, 0, 0, 1};
    std::vector<int> numbers;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<std::vector<int>> grid;
    Day first;
    std::vector<Day> days;
    void Reflect(Fields& f) {
        f.Field("count", count);
        f.Field("scale", scale);
        f.Field("on", on);
        f.Field("title", title);
        f.Field("kind", kind);
        f.Field("offset", offset);
        f.Field("tint", tint);
        f.Field("numbers", numbers);
        f.Field("weights", weights);
        f.Field("names", names);
        f.Field("grid", grid);
        f.Field("first", first);
        f.Field("days", days);
    }
};

class JsonRecordsTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        // Contains searches the whole log, so a line left by an earlier test could satisfy a check
        // or spoil one.
        Debug::Clear();
    }
};

TEST_F(JsonRecordsTest, AListOfNestedRecordsIsWrittenCompactlyInFieldOrder) {
    Week week;
    week.target = {{"2024-03-05", true}, {"2024-03-06", false}};
    EXPECT_EQ(JsonRecords::ToJsonText(week),
              R"({"target":[{"dateVal":"2024-03-05","sign":true},{"dateVal":"2024-03-06","sign":false}]})");
    Week back;
    // Longer than the list in the text and with other values: reading must replace the list,
    // neither appending to it nor leaving a tail.
    back.target = {{"stale", true}, {"stale", true}, {"stale", true}};
    ASSERT_TRUE(JsonRecords::FromJsonText(JsonRecords::ToJsonText(week), back));
    EXPECT_EQ(back.target, week.target);
}

TEST_F(JsonRecordsTest, EveryFieldKindRoundTrips) {
    Everything e;
    e.count = -7;
    e.scale = 0.1f;
    e.on = false;
    e.title = "你获得了 \"5\" 金币.\n";
    e.kind = Kind::Video;
    e.offset = {-3.25f, 1e-3f};
    e.tint = {0.2f, 0.4f, 0.6f, 0.5f};
    // An empty list, and further down an empty string and an empty inner row, must come back as
    // empty entries and not disappear.
    e.numbers = {};
    e.weights = {0.5f, 2.75f};
    e.names = {"Ann", ""};
    e.grid = {{1}, {}, {2, 3}};
    e.first = {"2024-02-29", true};
    e.days = {{"a", true}};
    const std::string text = JsonRecords::ToJsonText(e);
    // The float is written in a short form that reads back to the same value. Widened to double it
    // would print as 0.10000000149011612.
    EXPECT_NE(text.find("\"scale\":0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"kind\":2,"), std::string::npos) << text;

    Everything back;
    ASSERT_TRUE(JsonRecords::FromJsonText(text, back));
    EXPECT_EQ(back.count, -7);
    EXPECT_EQ(back.scale, 0.1f);
    EXPECT_FALSE(back.on);
    EXPECT_EQ(back.title, e.title);
    EXPECT_EQ(back.kind, Kind::Video);
    EXPECT_EQ(back.offset, e.offset);
    EXPECT_EQ(back.tint.b, 0.6f);
    EXPECT_TRUE(back.numbers.empty());
    EXPECT_EQ(back.weights, e.weights);
    EXPECT_EQ(back.names, e.names);
    EXPECT_EQ(back.grid, e.grid);
    EXPECT_EQ(back.first, e.first);
    EXPECT_EQ(back.days, e.days);
    // Writing the result again also covers what is not compared one by one, such as the other
    // channels of tint.
    EXPECT_EQ(JsonRecords::ToJsonText(back), text);
    EXPECT_FALSE(Debug::Contains("warning"));
}

TEST_F(JsonRecordsTest, MissingFieldsKeepDefaultsAndWrongTypesAreSkipped) {
    Everything e;
    // True although many values have the wrong type: only the shape of the whole text decides the
    // result, and each bad value is dealt with where it stands.
    ASSERT_TRUE(JsonRecords::FromJsonText(
        R"({"count":"12","scale":2,"on":1,"title":null,"kind":1.5,"offset":{"x":"1","y":9},
            "numbers":[5,"six",7],"grid":{"a":1},"days":[{"dateVal":"d","sign":"yes"},3],
            "first":[],"unknown":{"deep":[1,2]},"weights":[4000000000]})",
        e));
    // A number inside quotes is not converted; count keeps its default.
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(e.scale, 2.0f);  // an integer is a fine float
    EXPECT_TRUE(e.on);
    EXPECT_EQ(e.title, "默认");
    EXPECT_EQ(e.kind, Kind::Coins);
    // Skipping works inside a value too: x keeps its default of 1 while y next to it is read.
    EXPECT_EQ(e.offset, Vector2(1, 9));
    // The bad element becomes 0 and holds its place, so 7 stays at index 2.
    EXPECT_EQ(e.numbers, (std::vector<int>{5, 0, 7}));
    EXPECT_TRUE(e.grid.empty());
    // The bare 3 is not a record, yet it still takes up an entry, which stays at its defaults.
    ASSERT_EQ(e.days.size(), 2u);
    EXPECT_EQ(e.days[0], (Day{"d", false}));
    EXPECT_EQ(e.days[1], Day{});
    EXPECT_EQ(e.first, Day{});
    // Too large for an int but fine for a float, so the range rule follows the field's type and
    // not the look of the number.
    EXPECT_EQ(e.weights, std::vector<float>{4e9f});
    EXPECT_TRUE(Debug::Contains("\"count\" should be a whole number in int range but is string"));
    // Warnings carry the path to the value, with list indices and nested names, so that the place
    // in a long text can be found.
    EXPECT_TRUE(Debug::Contains("\"numbers[1]\" should be"));
    EXPECT_TRUE(Debug::Contains("\"days[0].sign\" should be true or false but is string"));
    EXPECT_TRUE(Debug::Contains("\"offset.x\" should be a number"));
}

TEST_F(JsonRecordsTest, IntsOutOfRangeAreSkipped) {
    // The first two lie one step beyond either end of int. 1e3 is refused for its notation
    // although its value is whole. The last is the largest unsigned 64-bit number, which would
    // turn into -1 if it were simply narrowed.
    const char* texts[] = {R"({"count":2147483648})", R"({"count":-2147483649})", R"({"count":1e3})",
                           R"({"count":18446744073709551615})"};
    for (const char* text : texts) {
        Everything e;
        ASSERT_TRUE(JsonRecords::FromJsonText(text, e));
        EXPECT_EQ(e.count, 3) << text;
    }
    Everything e;
    ASSERT_TRUE(JsonRecords::FromJsonText(R"({"count":-2147483648})", e));
    // The lowest int itself is accepted. It is spelled as a subtraction because 2147483648 is no
    // int literal.
    EXPECT_EQ(e.count, -2147483647 - 1);
}

// Found by fuzzing: 1e79 read as infinity, was written as null and read
// back differently. A number a float cannot hold is skipped like a wrong type.
TEST_F(JsonRecordsTest, FloatsOutOfRangeAreSkippedAndWhatIsReadWritesBackTheSame) {
    struct Case {
        const char* text;
        float scale;
        std::vector<float> weights;
    };
    // The largest float is about 3.4e38. Beyond it, a plain field keeps its default of 1.5, while
    // a list element becomes 0: [1e79,1] reads as {0, 1}.
    const Case cases[] = {
        {R"({"scale":1e39,"weights":[1e79,1]})", 1.5f, {0, 1}},  // a list keeps the element's place
        {R"({"scale":-1e39,"weights":[-3.5e38]})", 1.5f, {0}},
        {R"({"scale":3.4e38,"weights":[-3.4e38,0.25]})", 3.4e38f, {-3.4e38f, 0.25f}},
        {R"({"scale":1e-50})", 0.0f, {}},  // too small rounds to zero, which reads back as zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Everything e;
        ASSERT_TRUE(JsonRecords::FromJsonText(c.text, e));
        EXPECT_EQ(e.scale, c.scale);
        EXPECT_EQ(e.weights, c.weights);
        const std::string written = JsonRecords::ToJsonText(e);
        Everything back;
        ASSERT_TRUE(JsonRecords::FromJsonText(written, back));
        // Comparing the two texts, not just the values, shows that writing has settled after one
        // reading.
        EXPECT_EQ(JsonRecords::ToJsonText(back), written);
    }
}

TEST_F(JsonRecordsTest, GarbageTextsLeaveTheRecordUntouched) {
    // Some of these are valid JSON with something other than an object at the top, others are
    // broken or cut off. The last ones begin like a proper record, so a reader that filled the
    // fields while still parsing would already have lost the old list.
    const char* garbage[] = {"", "garbage", "[]", "[{\"dateVal\":\"x\"}]", "\"target\"", "42", "null",
                             "{\"target\":[", "{\"target\":[{\"dateVal\":\"x\",}]}"};
    for (const char* text : garbage) {
        Week week;
        week.target = {{"keep", true}};
        // Cleared for each text, so the warning looked for below must come from this one.
        Debug::Clear();
        EXPECT_FALSE(JsonRecords::FromJsonText(text, week)) << text;
        ASSERT_EQ(week.target.size(), 1u) << text;
        EXPECT_EQ(week.target[0].dateVal, "keep");
        EXPECT_TRUE(Debug::Contains("warning:")) << text;
    }
}

}  // namespace

namespace {

// Cheap stand-in for the fuzzer: mutations of a valid text must only ever
// give false or a record, never a crash or an exception.
TEST_F(JsonRecordsTest, MutatedTextsNeverCrash) {
    // Nested lists and records give the edits brackets, quotes and commas at several depths to
    // damage.
    Everything seed;
    seed.days = {{"2024-03-05", true}, {"2024-03-06", false}};
    seed.grid = {{1, 2}, {3}};
    const std::string valid = JsonRecords::ToJsonText(seed);
    std::mt19937 random(12345);
    // Chiefly characters with a meaning in JSON, plus a byte that cannot occur in valid UTF-8.
    const char alphabet[] = "{}[]\",:0123456789.eE+-tfnul\\ \xff";
    for (int round = 0; round < 3000; ++round) {
        std::string text = valid;
        const int edits = 1 + static_cast<int>(random() % 4);
        // One to four edits. The check for an empty text matters because the position is taken
        // modulo the size, and a remainder by zero is undefined.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = alphabet[random() % (sizeof alphabet - 1)]; break;
                // Near the end fewer characters may be left than asked for; erase then stops at
                // the end of the string.
                case 1: text.erase(at, 1 + random() % 8); break;
                default: text.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]); break;
            }
        }
        Everything e;
        // Either result is fine here; only an exception fails the round. The record is new each
        // time, so no round depends on the one before.
        EXPECT_NO_THROW(JsonRecords::FromJsonText(text, e)) << text;
    }
}

}  // namespace
