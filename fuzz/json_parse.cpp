// The engine's JSON reader under every stored and received text: it never
// throws or recurses without bound, and what it accepts writes back (compact
// or indented) to text that reads as the same value.
#include "FuzzSupport.h"
#include "platform/data/Json.h"

using platform::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietLog();
    auto value = Json::Parse(fuzzsupport::Text(data, size), "fuzz");
    if (!value) return 0;
    const std::string compact = Json::Dump(*value);
    auto again = Json::Parse(compact, "fuzz again");
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *value);
    FUZZ_CHECK(Json::Dump(*again) == compact);
    auto indented = Json::Parse(Json::Dump(*value, 2), "fuzz indented");
    FUZZ_CHECK(indented.has_value() && *indented == *value);
    return 0;
}
