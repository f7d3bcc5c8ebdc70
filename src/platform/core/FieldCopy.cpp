/*
 * Copies fields by running two Reflect calls over one shared map. The first walk stores each
 * reported value under a text path; the second builds the same paths and overwrites a field only
 * when its path is found with the same type. The source walk must finish before the copy walk
 * starts, and both must report records and lists alike for the paths to meet.
 */
#include "platform/core/FieldCopy.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/SceneEvent.h"

namespace platform {

namespace {

using Stored = std::variant<bool, int, float, std::string, Vector2, Vector3, Color, Rect, RefBase,
                           std::shared_ptr<Asset>, SceneEvent, size_t>;

// Where a walk stands: the names of the records and lists it is in.
class Path {
public:
    std::string At(std::string_view name) const { return prefix_ + "/" + std::string(name); }
    void Enter(std::string_view name) {
        // The old length is saved because names are not parsed on the way back. Entering "items"
        // and then element 2 gives "/items[2]" with marks 0 and 6, so one Leave cuts it back to
        // "/items".
        marks_.push_back(prefix_.size());
        prefix_ += "/" + std::string(name);
    }
    void Element(size_t index) {
        marks_.push_back(prefix_.size());
        prefix_ += "[" + std::to_string(index) + "]";
    }
    void Leave() {
        prefix_.resize(marks_.back());
        marks_.pop_back();
    }

private:
    std::string prefix_;
    std::vector<size_t> marks_;
};

// One walk over a Reflect: the source's notes every field under its path,
// the copy's sets every field the source had.
template <bool kApply>
class Walk final : public Fields {
public:
    explicit Walk(std::map<std::string, Stored>& values) : values_(values) {}

    // Only the copy walk reads, which makes Fields::Field resize vectors to the stored length and
    // create empty shared records.
    bool IsReading() const override { return kApply; }
    void Value(std::string_view n, bool& v) override { Visit(n, v); }
    void Value(std::string_view n, int& v) override { Visit(n, v); }
    void Value(std::string_view n, float& v) override { Visit(n, v); }
    void Value(std::string_view n, std::string& v) override { Visit(n, v); }
    void Value(std::string_view n, Vector2& v) override { Visit(n, v); }
    void Value(std::string_view n, Vector3& v) override { Visit(n, v); }
    void Value(std::string_view n, Color& v) override { Visit(n, v); }
    void Value(std::string_view n, Rect& v) override { Visit(n, v); }
    void EnumValue(std::string_view n, int& v, std::span<const std::string_view>) override { Visit(n, v); }
    void Reference(std::string_view n, RefBase& ref, const RefTarget&) override { Visit(n, ref); }
    void AssetValue(std::string_view n, std::shared_ptr<Asset>& asset, std::type_index) override { Visit(n, asset); }
    void EventValue(std::string_view n, SceneEvent& event) override { Visit(n, event); }
    bool BeginRecord(std::string_view n) override {
        // A record has no value of its own, so a 1 is stored as a marker that it exists. On false
        // the path is not entered, matching Field, which then skips EndRecord.
        size_t present = 1;
        if (!Visit(n, present)) return false;
        path_.Enter(n);
        return true;
    }
    void EndRecord() override { path_.Leave(); }
    bool BeginList(std::string_view n, size_t& size) override {
        if (!Visit(n, size)) return false;
        path_.Enter(n);
        return true;
    }
    void BeginElement(size_t index) override { path_.Element(index); }
    void EndElement() override { path_.Leave(); }
    void EndList() override { path_.Leave(); }

private:
    // Notes the value (source) or takes the noted one (copy); false when the
    // source had no such field.
    template <class V>
    bool Visit(std::string_view name, V& v) {
        if constexpr (!kApply) {
            // A name reported twice in the same record keeps its last value.
            values_.insert_or_assign(path_.At(name), Stored(v));
            return true;
        } else {
            auto it = values_.find(path_.At(name));
            if (it == values_.end()) return false;
            // A path stored with another type counts as absent, so the target keeps its value.
            const V* stored = std::get_if<V>(&it->second);
            if (!stored) return false;
            v = *stored;
            return true;
        }
    }
    std::map<std::string, Stored>& values_;
    Path path_;
};

}  // namespace

void FieldCopy::Between(const std::function<void(Fields&)>& from, const std::function<void(Fields&)>& to) {
    std::map<std::string, Stored> values;
    Walk<false> source(values);
    from(source);
    Walk<true> copy(values);
    to(copy);
}

}  // namespace platform
