/*
 * Fills a record from a parsed JSON tree while the record's Reflect walks its fields. Each Value
 * call looks its name up in the node on top of a stack and writes the target only when the JSON
 * type fits. BeginRecord, BeginList and BeginElement push a node that the matching End call pops,
 * so lookups in between are relative to it. A second stack of path parts moves in step and serves
 * only the warnings.
 */
#include "platform/data/JsonRecordsReader.h"

#include <climits>

#include "platform/core/Debug.h"

namespace platform {

// Only the address of the root is kept, so the tree must outlive the reader. The root has no path
// part, which leaves stack_ one entry longer than path_.
JsonRecordsReader::JsonRecordsReader(const Json::Value& root, std::string source)
    : source_(std::move(source)), stack_{&root} {}

const Json::Value* JsonRecordsReader::Find(std::string_view name) const {
    const Json::Value& top = *stack_.back();
    if (name.empty()) return &top;
    if (!top.is_object()) return nullptr;
    auto it = top.find(name);
    return it == top.end() ? nullptr : &*it;
}

void JsonRecordsReader::Push(const Json::Value& node, std::string pathPart) {
    stack_.push_back(&node);
    path_.push_back(std::move(pathPart));
}

void JsonRecordsReader::Pop() {
    stack_.pop_back();
    path_.pop_back();
}

void JsonRecordsReader::WrongType(std::string_view name, const char* expected, const Json::Value& found) const {
    std::string path;
    // A nameless record inside a list element adds an empty part, which is skipped, and an index
    // gets no dot before it: "target", "[3]", "" and the name "sign" join to target[3].sign.
    for (const auto& part : path_)
        if (!part.empty()) path += (path.empty() || part[0] == '[' ? "" : ".") + part;
    if (!name.empty()) path += (path.empty() ? "" : ".") + std::string(name);
    Debug::LogWarning("JsonRecords: " + source_ + ": \"" + path + "\" should be " + expected + " but is " +
                      found.type_name() + "; skipped");
}

void JsonRecordsReader::Value(std::string_view name, bool& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_boolean())
        v = node->get<bool>();
    else
        WrongType(name, "true or false", *node);
}

void JsonRecordsReader::Value(std::string_view name, int& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    // Unsigned numbers are compared as unsigned first: 18446744073709551615 read as int64_t would
    // become -1 and seem to fit. 2147483647 passes and 2147483648 does not; 3.0 is held as a float
    // and is refused too.
    const bool fits = (node->is_number_unsigned() && node->get<uint64_t>() <= INT_MAX) ||
                      (node->is_number_integer() && !node->is_number_unsigned() &&
                       node->get<int64_t>() >= INT_MIN && node->get<int64_t>() <= INT_MAX);
    if (fits)
        v = static_cast<int>(node->get<int64_t>());
    else
        WrongType(name, "a whole number in int range", *node);
}

bool JsonRecordsReader::ReadFloat(std::string_view name, const Json::Value& node, float& v) const {
    if (Json::ToFloat(node, v)) return true;
    WrongType(name, "a number in float range", node);
    return false;
}

void JsonRecordsReader::Value(std::string_view name, float& v) {
    if (const Json::Value* node = Find(name)) ReadFloat(name, *node, v);
}

void JsonRecordsReader::Value(std::string_view name, std::string& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_string())
        v = node->get<std::string>();
    else
        WrongType(name, "a string", *node);
}

template <size_t N>
void JsonRecordsReader::ReadFloats(std::string_view name, const char* const (&members)[N],
                                   float* const (&targets)[N]) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (!node->is_object()) return WrongType(name, "an object", *node);
    Push(*node, std::string(name));
    // Members are read independently, so {"x": 1} read into (5, 6) gives (1, 6).
    for (size_t i = 0; i < N; ++i)
        if (const Json::Value* member = Find(members[i])) ReadFloat(members[i], *member, *targets[i]);
    Pop();
}

void JsonRecordsReader::Value(std::string_view name, Vector2& v) { ReadFloats(name, {"x", "y"}, {&v.x, &v.y}); }

void JsonRecordsReader::Value(std::string_view name, Vector3& v) {
    ReadFloats(name, {"x", "y", "z"}, {&v.x, &v.y, &v.z});
}

void JsonRecordsReader::Value(std::string_view name, Color& v) {
    ReadFloats(name, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a});
}

void JsonRecordsReader::Value(std::string_view name, Rect& v) {
    ReadFloats(name, {"x", "y", "width", "height"}, {&v.x, &v.y, &v.width, &v.height});
}

void JsonRecordsReader::EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_string()) {
        // The match is exact and the position becomes the value, so names must be listed in the
        // order of enum values counted from 0. With an empty list every string is refused.
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == node->get_ref<const std::string&>()) {
                v = static_cast<int>(i);
                return;
            }
        return WrongType(name, "one of the enum's names", *node);
    }
    // Numbers take the int path, which checks the int range but not whether the enum has such a
    // value.
    Value(name, v);
}

// Nothing is pushed when this returns false, so EndRecord may follow only a true result; BeginList
// and EndList pair the same way.
bool JsonRecordsReader::BeginRecord(std::string_view name) {
    const Json::Value* node = Find(name);
    if (!node) return false;
    if (!node->is_object()) {
        WrongType(name, "an object", *node);
        return false;
    }
    Push(*node, std::string(name));
    return true;
}

bool JsonRecordsReader::BeginList(std::string_view name, size_t& size) {
    const Json::Value* node = Find(name);
    if (!node) return false;
    if (!node->is_array()) {
        WrongType(name, "a list", *node);
        return false;
    }
    size = node->size();
    Push(*node, std::string(name));
    return true;
}

void JsonRecordsReader::BeginElement(size_t index) {
    // The list itself must be on top here, so the previous element has to be ended first, and
    // index must be below the size BeginList gave.
    Push((*stack_.back())[index], "[" + std::to_string(index) + "]");
}

}  // namespace platform
