// Plain records from JSON text (stored records, host messages). Any text
// leaves a record whose fields are usable values, and a record read once
// writes and reads back to itself (the stored form is stable).
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/data/JsonRecords.h"

using platform::Color;
using platform::Fields;
using platform::JsonRecords;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

namespace {

enum class Shade { Pale = 0, Warm, Cold };

struct Day {
    std::string dateVal;
    bool sign = false;
    std::vector<int> counts;
    void Reflect(Fields& f) {
        f.Field("dateVal", dateVal);
        f.Field("sign", sign);
        f.Field("counts", counts);
    }
};

// Every kind of field a record may declare.
struct Sample {
    int number = 7;
    float amount = 0.5f;
    bool flag = true;
    std::string text = "text";
    Vector2 size{1, 2};
    Vector3 offset{1, 2, 3};
    Color tint{1, 1, 1, 1};
    Rect area{0, 0, 10, 10};
    Shade shade = Shade::Warm;
    Day day;
    std::vector<Day> target;
    std::vector<std::string> names;
    std::vector<float> weights;
    void Reflect(Fields& f) {
        f.Field("number", number);
        f.Field("amount", amount);
        f.Field("flag", flag);
        f.Field("text", text);
        f.Field("size", size);
        f.Field("offset", offset);
        f.Field("tint", tint);
        f.Field("area", area);
        f.Field("shade", shade);
        f.Field("day", day);
        f.Field("target", target);
        f.Field("names", names);
        f.Field("weights", weights);
    }
};

}  // namespace

template <>
struct platform::EnumNames<Shade> {
    static constexpr std::string_view names[] = {"Pale", "Warm", "Cold"};
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    Sample record;
    const std::string before = JsonRecords::ToJsonText(record);
    const bool read = JsonRecords::FromJsonText(fuzzsupport::Text(data, size), record);
    const std::string written = JsonRecords::ToJsonText(record);
    if (!read) FUZZ_CHECK(written == before);

    Sample copy;
    FUZZ_CHECK(JsonRecords::FromJsonText(written, copy));
    FUZZ_CHECK(JsonRecords::ToJsonText(copy) == written);
    FUZZ_CHECK(copy.target.size() == record.target.size());
    FUZZ_CHECK(copy.text == record.text);
    return 0;
}
