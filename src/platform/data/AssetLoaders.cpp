/*
 * Finds, loads, checks and caches assets by their C++ type and path. Load and Check both look up
 * the registered Entry, so a loader must be added before its type is used. A data asset makes the
 * path recursive: its loader calls ReadDataAsset, WalkDataAsset hands the JSON to the asset's
 * Reflect, and DataAssetResolver sends each asset field back through Resolve to Load, or to Check
 * on a dry run. The tables in State are shared by all of these, and inProgress stops the recursion
 * from going round in circles.
 */
#include "platform/data/AssetLoaders.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <tuple>

#include "platform/core/Debug.h"
#include "platform/core/ProcessMemory.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/data/Resources.h"

namespace platform {
namespace {

// An empty check means that the file's existence is enough.
struct Entry {
    std::string name;
    bool sized = false;
    std::function<std::shared_ptr<Asset>(const AssetRequest&)> load;
    AssetLoaders::Checker check;
};

using CacheKey = std::tuple<std::type_index, std::string, float, float>;

// These are ordered maps, whose nodes stay put on insertion, so a reference to an Entry survives
// the nested loads that add to the tables. In checked, a stored nullopt means that the asset
// passed.
struct State {
    std::map<std::type_index, Entry> loaders;
    std::map<CacheKey, std::shared_ptr<Asset>> cache;
    std::map<std::pair<std::type_index, std::string>, std::optional<std::string>> checked;
    std::set<std::pair<std::type_index, std::string>> inProgress;  // guards against a data asset naming itself
    std::function<Vector2(GameObject*)> sizeProvider;
};

// Built on first use, so loaders can be registered during static initialisation whatever the order
// of the source files.
State& S() {
    static State s;
    return s;
}

bool FileExists(const std::string& path) {
    const std::filesystem::path file = Resources::AssetPath(path);
    // With an error code the test does not throw; a file system error counts as no file.
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

// Data assets hold no object references; their asset fields load (or are
// checked) through the table.
class DataAssetResolver final : public FieldResolver {
public:
    explicit DataAssetResolver(bool dryRun) : dryRun_(dryRun) {}
    bool ResolveReference(std::string_view, RefBase&, const RefTarget&, std::string& error) override {
        error = "a data asset cannot refer to scene objects";
        return false;
    }
    bool ResolveCallTarget(std::string_view, RefBase&, std::string&, std::string& error) override {
        error = "a data asset cannot call scene objects";
        return false;
    }
    bool ResolveArgument(std::string_view, RefBase&, std::string& error) override {
        error = "a data asset cannot refer to scene objects";
        return false;
    }
    bool ResolveAsset(const std::string& path, Vector2 size, std::type_index type, std::shared_ptr<Asset>& asset,
                      std::string& error) override {
        // No owner is set, so a sized asset named here without a size is requested at {0, 0}, not
        // at some object's size.
        AssetRequest r;
        r.path = path;
        r.size = size;
        return AssetLoaders::Resolve(type, std::move(r), dryRun_, asset, error);
    }

private:
    bool dryRun_;
};

std::vector<std::string> WalkDataAsset(const std::string& path, const std::function<void(Fields&)>& reflect,
                                       bool dryRun) {
    // An unreadable file or bad JSON ends the walk with a single error, while field errors are
    // gathered so that one run reports them together. An empty list means success.
    std::vector<std::string> errors;
    auto text = Resources::LoadAssetText(path);
    if (!text) return {path + ": cannot be read"};
    auto json = Json::Parse(*text, path);
    if (!json) return {path + ": is not valid JSON"};
    if (!json->is_object()) return {path + ": should hold one JSON object"};
    DataAssetResolver resolver(dryRun);
    JsonFieldReader reader(*json, resolver, [&](const std::string& field, const std::string& message) {
        errors.push_back(path + ": field \"" + field + "\": " + message);
    });
    reflect(reader);
    reader.Finish();
    return errors;
}

}  // namespace

// Template names keep their qualifiers, because the last "::" may lie inside the brackets: cutting
// "ns::Box<ns::Item>" there would leave "Item>". The demangled buffer comes from malloc, hence the
// free; when demangling fails the raw name is used.
std::string AssetLoaders::Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    std::free(out);
    // Messages name the class as designers know it: "Button", not "platform::Button".
    if (result.find('<') == std::string::npos)
        if (size_t colons = result.rfind("::"); colons != std::string::npos) result.erase(0, colons + 2);
    return result;
}

void AssetLoaders::AddLoader(std::type_index type, std::string name, bool sized, AnyLoader loader, Checker check) {
    // Registering a type again replaces its loader, but assets already cached stay as they are.
    S().loaders.insert_or_assign(type, Entry{std::move(name), sized, std::move(loader), std::move(check)});
}

bool AssetLoaders::Has(std::type_index type) { return S().loaders.count(type) > 0; }

std::string AssetLoaders::NameOf(std::type_index type) {
    auto it = S().loaders.find(type);
    return it != S().loaders.end() ? it->second.name : Demangle(type.name());
}

std::shared_ptr<Asset> AssetLoaders::Load(std::type_index type, AssetRequest request, std::string* error) {
    // A failure goes either to the caller's string or to the log, not to both.
    auto fail = [&](const std::string& message) -> std::shared_ptr<Asset> {
        if (error) *error = message;
        else Debug::LogError("Asset: " + message);
        return nullptr;
    };
    auto it = S().loaders.find(type);
    if (it == S().loaders.end()) return fail("no loader is registered for " + Demangle(type.name()) + " assets");
    const Entry& entry = it->second;
    if (request.path.empty()) return fail("the asset path is empty");
    if (!FileExists(request.path)) return fail("there is no asset file " + request.path);
    // An unsized loader's sizes are zeroed so that requests differing only in size share one cache
    // entry. For a sized one the owner is measured only when the data gives no width.
    if (!entry.sized) {
        request.size = {};
        request.objectSize = {};
    } else if (request.size.x <= 0 && request.owner) {
        request.objectSize = ObjectSize(request.owner);
    }
    // The key holds the size actually drawn, so a request for {64, 64} and one without a size on a
    // 64 by 64 object get the same asset.
    const Vector2 drawn = entry.sized ? request.DrawSize() : Vector2{};
    CacheKey key{type, request.path, drawn.x, drawn.y};
    if (auto c = S().cache.find(key); c != S().cache.end()) return c->second;
    auto guard = std::make_pair(type, request.path);
    // The guard ignores size and covers longer loops too: if A names B and B names A, the inner
    // load of A fails here. Finished assets were already returned from the cache above.
    if (!S().inProgress.insert(guard).second) return fail(request.path + " refers to itself");
    std::shared_ptr<Asset> asset;
    try {
        asset = entry.load(request);
    } catch (const std::exception& e) {
        // Without this, later loads of the same file would be refused as referring to themselves.
        S().inProgress.erase(guard);
        return fail(e.what());
    }
    S().inProgress.erase(guard);
    if (!asset) return fail(entry.name + " " + request.path + " could not be loaded");
    // Fills in only what the loader left blank; "art/ui/coin.svg" gives the name "coin".
    if (asset->path.empty()) asset->path = request.path;
    if (asset->name.empty()) asset->name = std::filesystem::path(request.path).stem().string();
    S().cache[key] = asset;
    return asset;
}

std::optional<std::string> AssetLoaders::Check(std::type_index type, const AssetRequest& request) {
    auto it = S().loaders.find(type);
    if (it == S().loaders.end()) return "no loader is registered for " + Demangle(type.name()) + " assets";
    if (request.path.empty()) return std::string("the asset path is empty");
    auto key = std::make_pair(type, request.path);
    // Both passes and faults are remembered until ClearCache, so a file changed in between is not
    // looked at again.
    if (auto c = S().checked.find(key); c != S().checked.end()) return c->second;
    std::optional<std::string> problem;
    if (!FileExists(request.path)) {
        problem = "there is no asset file " + request.path;
    } else if (it->second.check) {
        // Returns before the result is stored, so this provisional answer is not remembered; the
        // outer call stores the real one.
        if (!S().inProgress.insert(key).second) return std::nullopt;  // being checked further up
        problem = it->second.check(request);
        S().inProgress.erase(key);
    }
    S().checked[key] = problem;
    return problem;
}

bool AssetLoaders::Resolve(std::type_index type, AssetRequest request, bool dryRun, std::shared_ptr<Asset>& asset,
                           std::string& error) {
    // A dry run leaves `asset` untouched, even on success.
    if (dryRun) {
        if (auto problem = Check(type, request)) {
            error = *problem;
            return false;
        }
        return true;
    }
    asset = Load(type, std::move(request), &error);
    return asset != nullptr;
}

void AssetLoaders::SetObjectSizeProvider(std::function<Vector2(GameObject*)> provider) {
    S().sizeProvider = std::move(provider);
}

Vector2 AssetLoaders::ObjectSize(GameObject* object) {
    return object && S().sizeProvider ? S().sizeProvider(object) : Vector2{};
}

void AssetLoaders::ClearCache() {
    // Assets still held elsewhere live on, but the next Load of the same path makes a separate
    // object.
    S().cache.clear();
    S().checked.clear();
}

int AssetLoaders::UnloadUnusedAssets() {
    int dropped = 0;
    // A count of one means that only the cache holds the asset. If a picture comes before the
    // material using it, the first pass drops the material, the second the picture, and the third
    // finds nothing and ends the loop.
    for (bool again = true; again;) {
        again = false;
        for (auto it = S().cache.begin(); it != S().cache.end();) {
            if (it->second.use_count() == 1) {
                it = S().cache.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    // Without this the resident size crept up by about 15 MB over a long
    // play (the same scene at 121 MB early and 138 MB late), although
    // nothing was kept alive: glibc kept the freed pictures' pages.
    if (dropped > 0) ProcessMemory::ReturnFreed();
    return dropped;
}

void AssetLoaders::ClearLoaders() {
    ClearCache();
    S().loaders.clear();
}

void AssetLoaders::ReadDataAsset(const std::string& path, const std::function<void(Fields&)>& reflect) {
    auto errors = WalkDataAsset(path, reflect, false);
    if (errors.empty()) return;
    std::string all;
    for (const auto& e : errors) all += (all.empty() ? "" : "\n") + e;
    // Load catches this and passes the joined text on as its error.
    throw std::runtime_error(all);
}

std::optional<std::string> AssetLoaders::CheckDataAsset(const std::string& path,
                                                        const std::function<void(Fields&)>& reflect) {
    auto errors = WalkDataAsset(path, reflect, true);
    if (errors.empty()) return std::nullopt;
    std::string all;
    for (const auto& e : errors) all += (all.empty() ? "" : "\n") + e;
    return all;
}

}  // namespace platform
