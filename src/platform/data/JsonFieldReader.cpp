/*
 * Fills typed fields from a JSON object as the calling code asks for them by name. Each read looks
 * the name up in the top frame of a stack, notes it as visited there, converts the node and stores
 * it; an absent field leaves the caller's value alone. BeginRecord, BeginList and BeginElement
 * push a frame for a nested node, and the matching End call pops it. Problems go to the error sink
 * with the field's path, and reading carries on. Keys nobody asked for are reported by EndRecord,
 * and by Finish for the root, so those calls must come after the reads.
 */
#include "platform/data/JsonFieldReader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Registry.h"

namespace platform {
namespace {

// Keys that start with "//" are notes in the data: the unknown-key checks pass over them.
bool IsComment(std::string_view key) { return key.starts_with("//"); }

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Counts the single-character inserts, deletes and replacements that turn a into b, ignoring case:
// "Colour" to "color" is 1. One row of the usual table is enough, because each cell needs just its
// left, upper and upper-left neighbours.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Keep the old cell before it is overwritten: it is the upper-left neighbour of the
            // next column.
            size_t up = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// Returns -1 for anything that is not a hex digit, which ParseColor tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const Json::Value& object, FieldResolver& resolver, ErrorSink errors,
                                 std::vector<std::string> ignoredKeys)
    : resolver_(resolver), errors_(std::move(errors)), ignored_(std::move(ignoredKeys)) {
    // The frame keeps a pointer to the caller's object, so that object must outlive the reader.
    // The empty path makes top-level fields appear under their bare names.
    stack_.push_back({&object, "", {}, true});
}

// Call once all root fields are read and every Begin has had its End. A field first asked for
// after this would already have been reported as unknown.
void JsonFieldReader::Finish() {
    if (stack_.empty()) return;
    if (!stack_.front().node->is_object()) {
        // Named reads on a root that is no object find nothing and stay silent, so this one error
        // accounts for them all.
        Error("", std::string("should be an object but is ") + stack_.front().node->type_name());
        return;
    }
    CheckKeys(stack_.front());
}

std::string JsonFieldReader::Suggest(std::string_view name, const std::vector<std::string>& known) {
    std::string best;
    // The limit grows with the name: up to 2 edits for names shorter than 12 characters, 3 from
    // 12, 4 from 16. On a tie the earlier entry of `known` wins, and an empty result means nothing
    // was close enough.
    size_t bestDistance = std::max<size_t>(2, name.size() / 4) + 1;
    for (const auto& k : known) {
        size_t d = EditDistance(name, k);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// The fields a type has are not declared anywhere here; they are the names asked for while the
// frame was on top. That is why Find records even absent names, and why this runs last.
void JsonFieldReader::CheckKeys(const Frame& frame) {
    if (!frame.checkKeys || !frame.node->is_object()) return;
    // The root is recognised by address, so callers must pass the frame that lives in stack_, not
    // a copy. The ignored keys count at the root alone; the same key in a nested record is still
    // reported.
    const bool top = &frame == &stack_.front();
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
        const std::string& key = it.key();
        if (IsComment(key)) continue;
        if (std::find(frame.visited.begin(), frame.visited.end(), key) != frame.visited.end()) continue;
        if (top && std::find(ignored_.begin(), ignored_.end(), key) != ignored_.end()) continue;
        std::string message = "unknown field";
        std::vector<std::string> known = frame.visited;
        std::sort(known.begin(), known.end());
        // A field may have been read more than once, so the names are sorted and thinned out
        // before they are listed.
        known.erase(std::unique(known.begin(), known.end()), known.end());
        if (std::string s = Suggest(key, known); !s.empty()) message += " (did you mean " + Quote(s) + "?)";
        else if (known.empty()) message += " (this type has no fields)";
        else {
            message += " (fields:";
            for (const auto& k : known) message += " " + k;
            message += ")";
        }
        std::string path = frame.path.empty() ? key : frame.path + "." + key;
        errors_(path, message);
    }
}

const Json::Value* JsonFieldReader::Find(std::string_view name) {
    Frame& top = stack_.back();
    // An empty name means the current node itself. This is how a list element is read: after
    // BeginElement, Value("", v) reads a plain number or text, and BeginRecord("") opens an
    // object.
    if (name.empty()) return top.node;
    // Noted before the lookup, so that an optional field missing from the data still counts as
    // known in suggestions and field lists.
    top.visited.emplace_back(name);
    if (!top.node->is_object()) return nullptr;
    auto it = top.node->find(name);
    return it == top.node->end() ? nullptr : &*it;
}

// Inside element 2 of "items", the name "size" gives "items[2].size" and the empty name gives
// "items[2]".
std::string JsonFieldReader::PathOf(std::string_view name) const {
    const std::string& base = stack_.back().path;
    if (name.empty()) return base;
    return base.empty() ? std::string(name) : base + "." + std::string(name);
}

void JsonFieldReader::Error(std::string_view name, const std::string& message) const {
    errors_(PathOf(name), message);
}

void JsonFieldReader::WrongType(std::string_view name, const char* expected, const Json::Value& found) const {
    // The found value is quoted in compact form and cut to 80 bytes, so a large subtree does not
    // swamp the message.
    Error(name, std::string("should be ") + expected + " but is " + Json::Dump(found).substr(0, 80));
}

void JsonFieldReader::Value(std::string_view name, bool& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_boolean()) v = node->get<bool>();
    else WrongType(name, "true or false", *node);
}

void JsonFieldReader::Value(std::string_view name, int& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
    // each kind is compared in its own type. Read as int64_t, 18446744073709551615 would become -1
    // and pass. A value written as 3.0 is a floating-point number and is refused.
    const bool fits = (node->is_number_unsigned() && node->get<uint64_t>() <= INT_MAX) ||
                      (node->is_number_integer() && !node->is_number_unsigned() &&
                       node->get<int64_t>() >= INT_MIN && node->get<int64_t>() <= INT_MAX);
    if (fits) v = static_cast<int>(node->get<int64_t>());
    else WrongType(name, "a whole number", *node);
}

// Whole numbers are accepted too. On failure v keeps its value and the error has already been
// reported, so callers just stop.
bool JsonFieldReader::ReadFloat(std::string_view name, const Json::Value& node, float& v) const {
    if (node.is_number()) {
        v = static_cast<float>(node.get<double>());
        return true;
    }
    WrongType(name, "a number", node);
    return false;
}

void JsonFieldReader::Value(std::string_view name, float& v) {
    if (const Json::Value* node = Find(name)) ReadFloat(name, *node, v);
}

void JsonFieldReader::Value(std::string_view name, std::string& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_string()) v = node->get<std::string>();
    else WrongType(name, "a text", *node);
}

// Reads a small group of floats, either by position from an array or by member name from an
// object. Whatever the data leaves out keeps its present value: for a Vector3, [1, 2] sets x and y
// and leaves z, as does {"x": 1, "y": 2}.
bool JsonFieldReader::ReadFloats(std::string_view name, const Json::Value& node, const char* const* members,
                                 float* const* targets, size_t count, size_t minArray) {
    if (node.is_array()) {
        if (node.size() < minArray || node.size() > count) {
            Error(name, "should list " + std::to_string(minArray) +
                            (minArray == count ? "" : " to " + std::to_string(count)) + " numbers, not " +
                            std::to_string(node.size()));
            return false;
        }
        // Elements are gathered here first, so one bad entry leaves the targets untouched. The
        // size check above bounds the index by count, which must therefore never exceed 4; a type
        // with more members needs a larger buffer.
        float values[4];
        for (size_t i = 0; i < node.size(); ++i)
            if (!ReadFloat(name, node[i], values[i])) return false;
        for (size_t i = 0; i < node.size(); ++i) *targets[i] = values[i];
        return true;
    }
    if (node.is_object()) {
        // Member names are checked before a number is stored, so a misspelt member changes
        // nothing.
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool known = IsComment(it.key());
            for (size_t i = 0; i < count && !known; ++i) known = it.key() == members[i];
            if (!known) {
                std::string list;
                for (size_t i = 0; i < count; ++i) list += std::string(i ? ", " : "") + members[i];
                Error(name, "unknown member " + Quote(it.key()) + " (expected " + list + ")");
                return false;
            }
        }
        for (size_t i = 0; i < count; ++i) {
            auto it = node.find(members[i]);
            if (it != node.end() && !ReadFloat(name, *it, *targets[i])) return false;
        }
        return true;
    }
    WrongType(name, "a list of numbers or an object", node);
    return false;
}

void JsonFieldReader::Value(std::string_view name, Vector2& v) {
    static const char* const members[] = {"x", "y"};
    float* const targets[] = {&v.x, &v.y};
    if (const Json::Value* node = Find(name)) ReadFloats(name, *node, members, targets, 2, 2);
}

void JsonFieldReader::Value(std::string_view name, Vector3& v) {
    static const char* const members[] = {"x", "y", "z"};
    float* const targets[] = {&v.x, &v.y, &v.z};
    // A minimum of 2 lets a flat position be written as [x, y].
    if (const Json::Value* node = Find(name)) ReadFloats(name, *node, members, targets, 3, 2);
}

void JsonFieldReader::Value(std::string_view name, Rect& v) {
    static const char* const members[] = {"x", "y", "width", "height"};
    float* const targets[] = {&v.x, &v.y, &v.width, &v.height};
    // The array form needs all four numbers; the object form may name just some of them.
    if (const Json::Value* node = Find(name)) ReadFloats(name, *node, members, targets, 4, 4);
}

// Takes a hex text, an array or an object. `out` is both input and result: its present parts fill
// in what an array or object omits, and it is written only when the whole value has been read.
bool JsonFieldReader::ParseColor(const Json::Value& node, Color& out, std::string& error) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the six-digit form is opaque whatever `out` held before.
            float parts[4] = {0, 0, 0, 1};
            // Lengths 7 and 9 leave an even number of digits after '#', so s[i + 1] exists and p
            // stays below 4. "#ff8800" gives 255/255 = 1, 136/255 = about 0.533 and 0.
            for (size_t i = 1, p = 0; i < s.size(); i += 2, ++p) {
                int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) {
                    error = "is not a colour like \"#ff8800\" or \"#ff880080\": " + s;
                    return false;
                }
                parts[p] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            out = {parts[0], parts[1], parts[2], parts[3]};
            return true;
        }
        error = "is not a colour like \"#ff8800\" or \"#ff880080\": " + s;
        return false;
    }
    auto part = [&](const Json::Value& n, float& target) {
        if (!n.is_number()) return false;
        target = static_cast<float>(n.get<double>());
        return true;
    };
    // Work on a copy: three array entries keep the alpha already in `out`, and a bad part midway
    // leaves `out` as it was.
    Color c = out;
    if (node.is_array() && (node.size() == 3 || node.size() == 4)) {
        float* targets[] = {&c.r, &c.g, &c.b, &c.a};
        for (size_t i = 0; i < node.size(); ++i)
            if (!part(node[i], *targets[i])) {
                error = "should list three or four numbers from 0 to 1";
                return false;
            }
        out = c;
        return true;
    }
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& k = it.key();
            float* target = k == "r" ? &c.r : k == "g" ? &c.g : k == "b" ? &c.b : k == "a" ? &c.a : nullptr;
            if (IsComment(k)) continue;
            if (!target) {
                error = "has an unknown colour part " + Quote(k) + " (expected r, g, b, a)";
                return false;
            }
            if (!part(*it, *target)) {
                error = "colour part " + Quote(k) + " should be a number";
                return false;
            }
        }
        out = c;
        return true;
    }
    error = "should be a colour (\"#rrggbb\", \"#rrggbbaa\", [r, g, b, a] or {\"r\": ...}) but is " +
            Json::Dump(node).substr(0, 80);
    return false;
}

void JsonFieldReader::Value(std::string_view name, Color& v) {
    const Json::Value* node = Find(name);
    if (!node) return;
    std::string error;
    if (!ParseColor(*node, v, error)) Error(name, error);
}

// The position in `names` is the stored number, so the list must follow the enum's values from 0
// without gaps. Names must match exactly, including case. With an empty list only numbers can be
// used, from 0 to INT_MAX.
void JsonFieldReader::EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_string()) {
        const std::string& s = node->get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                v = static_cast<int>(i);
                return;
            }
        std::string list;
        for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        Error(name, "has no value " + Quote(s) + (list.empty() ? " (use a number)" : " (values: " + list + ")"));
        return;
    }
    if (node->is_number_integer()) {
        int64_t i = node->get<int64_t>();
        // An unsigned number too large for int64_t comes out negative above, so the i < 0 test
        // refuses it as well.
        if (i < 0 || (!names.empty() && i >= static_cast<int64_t>(names.size())) || i > INT_MAX) {
            Error(name, "value " + std::to_string(i) + " is out of range");
            return;
        }
        v = static_cast<int>(i);
        return;
    }
    WrongType(name, "a value name or a number", *node);
}

void JsonFieldReader::Reference(std::string_view name, RefBase& ref, const RefTarget& target) {
    const Json::Value* node = Find(name);
    if (!node) return;
    // Null clears the reference, whereas leaving the field out keeps it.
    if (node->is_null()) {
        ref.Reset();
        return;
    }
    if (!node->is_string() || !node->get_ref<const std::string&>().starts_with("@")) {
        WrongType(name, "a reference like \"@Canvas/Path\" or \"@Canvas#Component\"", *node);
        return;
    }
    std::string error;
    // The resolver gets the text without its "@".
    if (!resolver_.ResolveReference(std::string_view(node->get_ref<const std::string&>()).substr(1), ref, target,
                                    error))
        Error(name, error);
}

// Accepts a path text, or an object with "path" and an optional "size"; null drops the asset. The
// shape is checked in full here, and only then is the resolver asked for an asset of the given
// type.
void JsonFieldReader::AssetValue(std::string_view name, std::shared_ptr<Asset>& asset, std::type_index type) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_null()) {
        asset.reset();
        return;
    }
    std::string path;
    Vector2 size{};
    if (node->is_string()) {
        path = node->get<std::string>();
    } else if (node->is_object()) {
        for (auto it = node->begin(); it != node->end(); ++it) {
            if (IsComment(it.key()) || it.key() == "path" || it.key() == "size") continue;
            Error(name, "unknown member " + Quote(it.key()) + " of an asset (expected path, size)");
            return;
        }
        auto p = node->find("path");
        if (p == node->end() || !p->is_string()) {
            Error(name, "an asset object needs a \"path\" text");
            return;
        }
        path = p->get<std::string>();
        if (auto s = node->find("size"); s != node->end()) {
            static const char* const members[] = {"x", "y"};
            float* const targets[] = {&size.x, &size.y};
            if (!ReadFloats(std::string(name) + ".size", *s, members, targets, 2, 2)) return;
            // Both sides must be positive. {"x": 64} alone leaves y at its initial value, which
            // has to pass this test too.
            if (size.x <= 0 || size.y <= 0) {
                Error(name, "an asset's size must be positive");
                return;
            }
        }
    } else {
        WrongType(name, "an asset path like \"art/ui/coin.svg\"", *node);
        return;
    }
    if (path.starts_with("@")) {
        Error(name, "expects an asset path under assets/, not an object reference");
        return;
    }
    std::string error;
    if (!resolver_.ResolveAsset(path, size, type, asset, error)) Error(name, error);
}

// The JSON type decides which kind of argument is stored: 3 becomes an int, 3.0 a float, null an
// empty argument. Whole numbers are tested before is_number(), which accepts both kinds.
bool JsonFieldReader::ReadArgument(std::string_view name, const Json::Value& node, MethodArgument& arg) {
    if (node.is_null()) arg = std::monostate{};
    else if (node.is_boolean()) arg = node.get<bool>();
    else if (node.is_number_integer()) {
        int64_t i = node.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) {
            Error(name, "argument " + std::to_string(i) + " is out of int range");
            return false;
        }
        arg = static_cast<int>(i);
    } else if (node.is_number()) arg = static_cast<float>(node.get<double>());
    else if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        // The doubled sign must be tested first, since it also starts with "@": "@@home" is the
        // text "@home", while "@home" is looked up as a reference.
        if (s.starts_with("@@")) {
            arg = s.substr(1);  // a text that starts with "@"
        } else if (s.starts_with("@")) {
            RefBase target;
            std::string error;
            if (!resolver_.ResolveArgument(std::string_view(s).substr(1), target, error)) {
                Error(name, error);
                return false;
            }
            arg = target;
        } else {
            arg = s;
        }
    } else {
        WrongType(name, "a text, number, true/false or \"@reference\"", node);
        return false;
    }
    return true;
}

// Replaces the event's persistent calls as a whole or not at all. A faulty entry does not end the
// loop, so one pass reports the problems of every entry. Null and an empty list both leave the
// event with no persistent calls.
void JsonFieldReader::EventValue(std::string_view name, SceneEvent& event) {
    const Json::Value* node = Find(name);
    if (!node) return;
    if (node->is_null()) {
        event.persistent.clear();
        return;
    }
    if (!node->is_array()) {
        WrongType(name, "a list of calls like {\"target\": \"@Canvas#MenuManager\", \"method\": \"...\"}", *node);
        return;
    }
    std::vector<PersistentCall> calls;
    bool ok = true;
    for (size_t i = 0; i < node->size(); ++i) {
        const Json::Value& c = (*node)[i];
        const std::string here = std::string(name) + "[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            WrongType(here, "a call like {\"target\": \"@Canvas#MenuManager\", \"method\": \"...\"}", c);
            ok = false;
            continue;
        }
        // Shape errors are collected for the whole entry before it is skipped. Past the shapeOk
        // test, t and m are known to be present and to be texts, so they can be dereferenced.
        bool shapeOk = true;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            if (IsComment(k) || k == "target" || k == "method" || k == "arg") continue;
            std::string s = Suggest(k, {"target", "method", "arg"});
            Error(here + "." + k, "unknown field" + (s.empty() ? std::string(" (target, method, arg)")
                                                                : " (did you mean " + Quote(s) + "?)"));
            shapeOk = false;
        }
        auto t = c.find("target");
        auto m = c.find("method");
        if (t == c.end() || !t->is_string() || !t->get_ref<const std::string&>().starts_with("@")) {
            Error(here + ".target", "a call needs a \"target\" like \"@Canvas#MenuManager\"");
            shapeOk = false;
        }
        if (m == c.end() || !m->is_string() || m->get_ref<const std::string&>().empty()) {
            Error(here + ".method", "a call needs a \"method\" name");
            shapeOk = false;
        }
        if (!shapeOk) {
            ok = false;
            continue;
        }
        PersistentCall call;
        call.method = m->get<std::string>();
        std::string typeName, error;
        // The target comes first because resolving it also supplies typeName, which the method
        // lookup needs.
        if (!resolver_.ResolveCallTarget(std::string_view(t->get_ref<const std::string&>()).substr(1), call.target,
                                         typeName, error)) {
            Error(here + ".target", error);
            ok = false;
            continue;
        }
        if (!Registry::FindMethod(typeName, call.method)) {
            Error(here + ".method", "no method " + Quote(call.method) + " is registered on " + typeName);
            ok = false;
            continue;
        }
        // Without an "arg" the call keeps its default argument.
        if (auto a = c.find("arg"); a != c.end() && !ReadArgument(here + ".arg", *a, call.argument)) {
            ok = false;
            continue;
        }
        calls.push_back(std::move(call));
    }
    if (ok) event.persistent = std::move(calls);
}

// Returns true only if a frame was pushed, so call EndRecord exactly when this returned true. Null
// counts as absent and gives no error.
bool JsonFieldReader::BeginRecord(std::string_view name) {
    const Json::Value* node = Find(name);
    if (!node || node->is_null()) return false;
    if (!node->is_object()) {
        WrongType(name, "an object", *node);
        return false;
    }
    stack_.push_back({node, PathOf(name), {}, true});
    return true;
}

// All fields of the record must have been read by now. The keys are checked before the pop because
// the check needs the frame's visited names and path.
void JsonFieldReader::EndRecord() {
    CheckKeys(stack_.back());
    stack_.pop_back();
}

// As with BeginRecord, only a true result is to be matched with EndList. `size` is set just in
// that case; on false it keeps the caller's value.
bool JsonFieldReader::BeginList(std::string_view name, size_t& size) {
    const Json::Value* node = Find(name);
    if (!node || node->is_null()) return false;
    if (!node->is_array()) {
        WrongType(name, "a list", *node);
        return false;
    }
    size = node->size();
    // Key checking is off, since a list has no keys of its own; records inside it are checked by
    // their own frames.
    stack_.push_back({node, PathOf(name), {}, false});
    return true;
}

// The list's frame must be on top and index below the size BeginList gave, as the library does not
// range-check this access.
void JsonFieldReader::BeginElement(size_t index) {
    const Frame& list = stack_.back();
    // Key checking is off here because an element that is an object gets checked through
    // BeginRecord(""), which pushes a second frame for the same node.
    stack_.push_back({&(*list.node)[index], list.path + "[" + std::to_string(index) + "]", {}, false});
}

// Needed before the next BeginElement, which takes the top frame to be the list.
void JsonFieldReader::EndElement() { stack_.pop_back(); }

// The last element must have been ended first, or this would pop that element and leave the list
// on the stack.
void JsonFieldReader::EndList() { stack_.pop_back(); }

}  // namespace platform
