#pragma once
// The per-type table of asset loaders. Scene data and data assets name
// assets by their path under assets/ ("art/ui/coin.svg",
// "catalogues/dresses.json"); the field's C++ type picks the loader, which
// the subsystem owning the type registers at start-up:
//
//   AssetLoaders::Register<Sprite>(LoadSprite, AssetLoaders::kSized);
//   AssetLoaders::RegisterDataAsset<Category>();
//
// Loaded assets are shared: the same type, path and size give the same
// object for the rest of the run. A field whose asset should load only when
// code first uses it is a LazyAsset<T> (LazyAsset.h).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct AssetRequest {
    std::string path;          // under assets/
    Vector2 size{};            // pixel size the data asks for; {0, 0} when it gives none
    Vector2 objectSize{};      // size of the object's rectangle, when the field is on a UI object
    GameObject* owner = nullptr;  // the object whose component names the asset (scene data only)

    // The size the data asks for, else the object's: what a picture should be drawn at.
    Vector2 DrawSize() const { return size.x > 0 ? size : objectSize; }
};

// An asset whose fields come from a JSON file (catalogues and other designer data).
class DataAsset : public Asset {
public:
    virtual void Reflect(Fields&) {}
};

class AssetLoaders {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetRequest&)>;
    // Says what is wrong with an asset without loading it, or nullopt.
    using Checker = std::function<std::optional<std::string>(const AssetRequest&)>;

    // Whether a request's size matters to the loader (pictures rasterised at
    // their drawn size). Unsized loaders share one copy whatever the size.
    static constexpr bool kSized = true;

    // A null result is a load failure (the loader should log why). The
    // default check is that the file exists.
    template <class T>
    static void Register(Loader<T> loader, bool sized = false, Checker check = nullptr) {
        static_assert(std::is_base_of_v<Asset, T>);
        AddLoader(std::type_index(typeid(T)), TypeName<T>(), sized,
                  [loader = std::move(loader)](const AssetRequest& r) -> std::shared_ptr<Asset> { return loader(r); },
                  std::move(check));
    }

    // A type read from its JSON file through its Reflect (a DataAsset, or any
    // Asset with a `void Reflect(Fields&)`). Unknown keys, wrong types and
    // missing asset files are errors; object references are not allowed.
    template <class T>
    static void RegisterDataAsset() {
        Register<T>(
            [](const AssetRequest& r) -> std::shared_ptr<T> {
                auto asset = std::make_shared<T>();
                ReadDataAsset(r.path, [&](Fields& f) { asset->Reflect(f); });
                return asset;
            },
            false,
            [](const AssetRequest& r) -> std::optional<std::string> {
                T scratch;
                return CheckDataAsset(r.path, [&](Fields& f) { scratch.Reflect(f); });
            });
    }

    static bool Has(std::type_index type);
    static std::string NameOf(std::type_index type);

    // Loads (or finds in the cache); null and `error` set when it cannot
    // (logged instead when `error` is null).
    static std::shared_ptr<Asset> Load(std::type_index type, AssetRequest request, std::string* error = nullptr);
    // Checks without loading (start-up validation); nullopt when fine.
    static std::optional<std::string> Check(std::type_index type, const AssetRequest& request);
    // What an asset field of scene data or of a data asset does with its
    // path: a dry run only checks, a real one loads into `asset`. False, with
    // `error` set, when it cannot.
    static bool Resolve(std::type_index type, AssetRequest request, bool dryRun, std::shared_ptr<Asset>& asset,
                        std::string& error);

    // For code that needs an asset by path: AssetLoaders::Load<Sprite>("art/ui/coin.svg", {64, 64}).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, Vector2 size = {}) {
        AssetRequest r;
        r.path = std::string(path);
        r.size = size;
        return std::dynamic_pointer_cast<T>(Load(std::type_index(typeid(T)), std::move(r)));
    }

    // The UI tells the loader how big an object's rectangle is (pictures are
    // rasterised at that size when the data gives none).
    static void SetObjectSizeProvider(std::function<Vector2(GameObject*)> provider);
    static Vector2 ObjectSize(GameObject* object);

    // Forgets the loaded assets (tests; files changed on disk).
    static void ClearCache();
    // Drops every loaded asset that nothing outside the cache refers to any
    // more (over and over, so that a released material frees its pictures
    // too), then hands the freed memory back to the system. Returns how many
    // were dropped.
    static int UnloadUnusedAssets();
    // Forgets the loaders too (tests).
    static void ClearLoaders();

    // Reads the JSON file at `path` through `reflect`; throws
    // std::runtime_error with every fault found (a loader's failure).
    static void ReadDataAsset(const std::string& path, const std::function<void(Fields&)>& reflect);
    // The same walk as a dry run: every fault, or nullopt.
    static std::optional<std::string> CheckDataAsset(const std::string& path,
                                                     const std::function<void(Fields&)>& reflect);

private:
    using AnyLoader = std::function<std::shared_ptr<Asset>(const AssetRequest&)>;
    static void AddLoader(std::type_index type, std::string name, bool sized, AnyLoader loader, Checker check);
    static std::string Demangle(const char* name);
    template <class T>
    static std::string TypeName() {
        return Demangle(typeid(T).name());
    }
};

}  // namespace platform
