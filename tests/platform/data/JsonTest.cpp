/*
 * Feeds broken and well-formed text to Json and checks both the returned value and the line
 * written to the Debug log. Parsing reports failure through an empty optional plus a warning that
 * carries the caller's label or the file's path, so the tests look at both channels. The log is
 * shared static state, which is why the fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"
#include "platform/core/Debug.h"
#include "platform/data/Json.h"

using platform::Debug;
using platform::Json;

namespace {

class JsonTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::Clear();
    }
};

TEST_F(JsonTest, GarbageIsNulloptWithAWarningAndNeverThrows) {
    // Two entries need an explicit length or count: the 8 keeps the NUL that follows seven
    // characters of valid JSON, and the last entry is balanced, so only its depth of kMaxDepth + 1
    // can make it fail.
    const std::string garbage[] = {"",
                                   " ",
                                   "{",
                                   "}",
                                   "{\"a\":}",
                                   "{\"a\":1,}",
                                   "[1,2",
                                   "nul",
                                   "{'a':1}",
                                   "{\"a\":1} trailing",
                                   "\"unterminated",
                                   "\"bad \xff utf8\"",
                                   "{\"a\":\"\\ud800\"}",
                                   "01",
                                   "1e999999999999",
                                   std::string("{\"a\":1}\0", 8),
                                   std::string(100000, '['),
                                   std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']')};
    for (const auto& text : garbage) {
        // Without this, the warning of the previous text would satisfy the check below.
        Debug::Clear();
        EXPECT_NO_THROW(EXPECT_FALSE(Json::Parse(text, "test text")) << text.substr(0, 40));
        EXPECT_TRUE(Debug::Contains("warning: JSON: test text")) << text.substr(0, 40);
    }
}

TEST_F(JsonTest, ParsesAndDumpsCompactKeepingKeyOrder) {
    auto v = Json::Parse(R"({"target": [ {"dateVal": "2024-03-05", "sign": false} ], "a": 1})");
    ASSERT_TRUE(v);
    EXPECT_EQ(Json::Dump(*v), R"({"target":[{"dateVal":"2024-03-05","sign":false}],"a":1})");
    // Brackets inside strings are not nesting.
    EXPECT_TRUE(Json::Parse("\"" + std::string(1000, '[') + "\""));
    // The limit is inclusive: exactly kMaxDepth open brackets still parse.
    EXPECT_TRUE(Json::Parse(std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']')));
}

TEST_F(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    Json::Value v = {{"name", std::string("bad\xff")}};
    // The bytes ef bf bd are U+FFFD, the Unicode replacement character, put in place of the single
    // bad byte.
    EXPECT_EQ(Json::Dump(v), "{\"name\":\"bad\xef\xbf\xbd\"}");
}

TEST_F(JsonTest, ParseFileNamesTheFileOnFailure) {
    TempFolder temp;
    WriteFile(temp / "ok.json", "{\"x\": 2}");
    WriteFile(temp / "bad.json", "{\"x\": ");
    auto ok = Json::ParseFile(temp / "ok.json");
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["x"], 2);
    EXPECT_FALSE(Json::ParseFile(temp / "bad.json"));
    EXPECT_TRUE(Debug::Contains((temp / "bad.json").string()));
    EXPECT_FALSE(Json::ParseFile(temp / "missing.json"));
    EXPECT_TRUE(Debug::Contains("cannot read " + (temp / "missing.json").string()));
}

}  // namespace
