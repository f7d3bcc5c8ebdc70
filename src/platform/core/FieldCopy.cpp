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

// Notes every field of the source under its path.
class Collector final : public Fields {
public:
    std::map<std::string, Stored> values;

    void Value(std::string_view n, bool& v) override { Keep(n, v); }
    void Value(std::string_view n, int& v) override { Keep(n, v); }
    void Value(std::string_view n, float& v) override { Keep(n, v); }
    void Value(std::string_view n, std::string& v) override { Keep(n, v); }
    void Value(std::string_view n, Vector2& v) override { Keep(n, v); }
    void Value(std::string_view n, Vector3& v) override { Keep(n, v); }
    void Value(std::string_view n, Color& v) override { Keep(n, v); }
    void Value(std::string_view n, Rect& v) override { Keep(n, v); }
    void EnumValue(std::string_view n, int& v, std::span<const std::string_view>) override { Keep(n, v); }
    void Reference(std::string_view n, RefBase& ref, const RefTarget&) override { Keep(n, ref); }
    void AssetValue(std::string_view n, std::shared_ptr<Asset>& asset, std::type_index) override { Keep(n, asset); }
    void EventValue(std::string_view n, SceneEvent& event) override { Keep(n, event); }
    bool BeginRecord(std::string_view n) override {
        Keep(n, size_t{1});
        path_.Enter(n);
        return true;
    }
    void EndRecord() override { path_.Leave(); }
    bool BeginList(std::string_view n, size_t& size) override {
        Keep(n, size);
        path_.Enter(n);
        return true;
    }
    void BeginElement(size_t index) override { path_.Element(index); }
    void EndElement() override { path_.Leave(); }
    void EndList() override { path_.Leave(); }

private:
    template <class V>
    void Keep(std::string_view name, const V& v) {
        values.insert_or_assign(path_.At(name), Stored(v));
    }
    Path path_;
};

// Sets every field of the copy that the source had.
class Applier final : public Fields {
public:
    explicit Applier(const std::map<std::string, Stored>& values) : values_(values) {}

    bool IsReading() const override { return true; }
    void Value(std::string_view n, bool& v) override { Take(n, v); }
    void Value(std::string_view n, int& v) override { Take(n, v); }
    void Value(std::string_view n, float& v) override { Take(n, v); }
    void Value(std::string_view n, std::string& v) override { Take(n, v); }
    void Value(std::string_view n, Vector2& v) override { Take(n, v); }
    void Value(std::string_view n, Vector3& v) override { Take(n, v); }
    void Value(std::string_view n, Color& v) override { Take(n, v); }
    void Value(std::string_view n, Rect& v) override { Take(n, v); }
    void EnumValue(std::string_view n, int& v, std::span<const std::string_view>) override { Take(n, v); }
    void Reference(std::string_view n, RefBase& ref, const RefTarget&) override { Take(n, ref); }
    void AssetValue(std::string_view n, std::shared_ptr<Asset>& asset, std::type_index) override { Take(n, asset); }
    void EventValue(std::string_view n, SceneEvent& event) override { Take(n, event); }
    bool BeginRecord(std::string_view n) override {
        if (!values_.contains(path_.At(n))) return false;
        path_.Enter(n);
        return true;
    }
    void EndRecord() override { path_.Leave(); }
    bool BeginList(std::string_view n, size_t& size) override {
        size_t stored = 0;
        if (!Take(n, stored)) return false;
        size = stored;
        path_.Enter(n);
        return true;
    }
    void BeginElement(size_t index) override { path_.Element(index); }
    void EndElement() override { path_.Leave(); }
    void EndList() override { path_.Leave(); }

private:
    template <class V>
    bool Take(std::string_view name, V& v) {
        auto it = values_.find(path_.At(name));
        if (it == values_.end()) return false;
        const V* stored = std::get_if<V>(&it->second);
        if (!stored) return false;
        v = *stored;
        return true;
    }
    const std::map<std::string, Stored>& values_;
    Path path_;
};

}  // namespace

void FieldCopy::Between(const std::function<void(Fields&)>& from, const std::function<void(Fields&)>& to) {
    Collector collector;
    from(collector);
    Applier applier(collector.values);
    to(applier);
}

}  // namespace platform
