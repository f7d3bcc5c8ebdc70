#pragma once
// The strict Fields walk that fills components and data assets from scene
// JSON. Unlike the forgiving record reader, designers' data must be exactly
// right: a key that no field reads, a value of the wrong type, a reference
// that does not resolve are errors, reported with the field's path
// ("items[2].icon") to an error sink that adds the file, object and
// component. Keys starting with "//" are comments and skipped.
//
// What "@Canvas/Path" or "art/ui/coin.svg" stand for is the resolver's
// business: the scene loader resolves against its object tree, a data asset
// refuses object references, a dry run only checks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/SceneEvent.h"
#include "platform/data/Json.h"

namespace platform {

class FieldResolver {
public:
    virtual ~FieldResolver() = default;
    // `text` is the reference without its "@". Sets `ref` (when not a dry
    // run) or explains in `error` why it cannot.
    virtual bool ResolveReference(std::string_view text, RefBase& ref, const RefTarget& target,
                                  std::string& error) = 0;
    // The target of a persistent call: sets `target` and names its registered
    // type (for the method check) in `typeName`.
    virtual bool ResolveCallTarget(std::string_view text, RefBase& target, std::string& typeName,
                                   std::string& error) = 0;
    // An object argument of a persistent call: any object or component.
    virtual bool ResolveArgument(std::string_view text, RefBase& target, std::string& error) = 0;
    // `path` under assets/, `size` in pixels ({0,0}: not given).
    virtual bool ResolveAsset(const std::string& path, Vector2 size, std::type_index type,
                              std::shared_ptr<Asset>& asset, std::string& error) = 0;
};

class JsonFieldReader final : public Fields {
public:
    // `field` is the path of the field inside the walked object, `message` what is wrong.
    using ErrorSink = std::function<void(const std::string& field, const std::string& message)>;

    // `ignoredKeys` are read by the caller itself (a component's "type").
    JsonFieldReader(const Json::Value& object, FieldResolver& resolver, ErrorSink errors,
                    std::vector<std::string> ignoredKeys = {});

    bool IsReading() const override { return true; }

    // Reports the keys of the top object that no field read. Call after the walk.
    void Finish();

    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, int& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vector2& v) override;
    void Value(std::string_view name, Vector3& v) override;
    void Value(std::string_view name, Color& v) override;
    void Value(std::string_view name, Rect& v) override;
    void EnumValue(std::string_view name, int& v, std::span<const std::string_view> names) override;
    void Reference(std::string_view name, RefBase& ref, const RefTarget& target) override;
    void AssetValue(std::string_view name, std::shared_ptr<Asset>& asset, std::type_index type) override;
    void EventValue(std::string_view name, SceneEvent& event) override;

    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginList(std::string_view name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndList() override;

    // "#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] or {"r", "g", "b"(, "a")} with 0..1 parts.
    static bool ParseColor(const Json::Value& node, Color& out, std::string& error);
    // The closest of `known` to `name` within a small edit distance, or "".
    static std::string Suggest(std::string_view name, const std::vector<std::string>& known);

private:
    struct Frame {
        const Json::Value* node;
        std::string path;                 // field path of this node, for messages
        std::vector<std::string> visited; // member names the walk asked for
        bool checkKeys;                   // an object whose members must all be read
    };

    const Json::Value* Find(std::string_view name);
    std::string PathOf(std::string_view name) const;
    void Error(std::string_view name, const std::string& message) const;
    void WrongType(std::string_view name, const char* expected, const Json::Value& found) const;
    void CheckKeys(const Frame& frame);
    bool ReadFloat(std::string_view name, const Json::Value& node, float& v) const;
    bool ReadFloats(std::string_view name, const Json::Value& node, const char* const* members, float* const* targets,
                    size_t count, size_t minArray);
    bool ReadArgument(std::string_view name, const Json::Value& node, MethodArgument& arg);

    FieldResolver& resolver_;
    ErrorSink errors_;
    std::vector<std::string> ignored_;
    std::vector<Frame> stack_;
};

}  // namespace platform
