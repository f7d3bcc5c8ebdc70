#pragma once
// An asset field that names its asset when the data is read and loads it
// the first time code uses it. A wardrobe catalogue names a material (and
// through it a 1024 x 1024 picture) for every garment, while its choice
// list only shows icons: reading the catalogue must not load thirty
// pictures that may never be worn.
//
//   platform::LazyAsset<Material> material;
//   void Reflect(Fields& f) { material.Reflect(f, "material"); }
//
//   if (item.material) renderer->SetMaterial(item.material);   // loads here, once
//
// The data format is that of a plain asset field. Reading still refuses a
// path with no file behind it (and `--check` reports it), so broken data is
// caught before play; a file that is there but does not load is logged at
// first use and the field is then empty for good. The check's loading pass
// turns on SetLoadOnRead, so that such a file is reported there too.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/data/AssetLoaders.h"

namespace platform {

// What the asset table holds for a lazily named asset: the request, and the
// asset once it was asked for. Shared like any asset, so every field naming
// the same file loads it once.
class AssetReferenceBase : public Asset {
public:
    // The asset, loaded on the first call; null (with an error line, logged
    // once) when it cannot be loaded.
    std::shared_ptr<Asset> Resolve();
    bool resolved() const { return tried_; }
    // Why Resolve gave null.
    const std::string& error() const { return error_; }

    // On: every reference loads its asset as the data naming it is read, and
    // a failure is that data's error (the start-up check's loading pass).
    static void SetLoadOnRead(bool on);
    static bool LoadOnRead();

protected:
    AssetReferenceBase(std::type_index target, AssetRequest request);

private:
    std::type_index target_;
    AssetRequest request_;
    bool tried_ = false;
    std::shared_ptr<Asset> asset_;
    std::string error_;
};

template <class T>
class AssetReference final : public AssetReferenceBase {
public:
    explicit AssetReference(AssetRequest request) : AssetReferenceBase(std::type_index(typeid(T)), std::move(request)) {}
    std::shared_ptr<T> Get() { return std::dynamic_pointer_cast<T>(Resolve()); }

    // The reference type's loader: it only remembers the request; its check
    // is the named asset's own.
    static void Register() {
        AssetLoaders::Register<AssetReference<T>>(
            [](const AssetRequest& r) {
                auto reference = std::make_shared<AssetReference<T>>(r);
                if (LoadOnRead() && !reference->Resolve()) throw std::runtime_error(reference->error());
                return reference;
            },
            AssetLoaders::kSized,
            [](const AssetRequest& r) { return AssetLoaders::Check(std::type_index(typeid(T)), r); });
    }
};

template <class T>
class LazyAsset {
public:
    LazyAsset() = default;
    LazyAsset(std::nullptr_t) {}
    // An asset that is already loaded (made by code or by a test).
    LazyAsset(std::shared_ptr<T> asset) : loaded_(std::move(asset)) {}

    // The asset, loading it on first use; null when none is named or it
    // cannot be loaded.
    std::shared_ptr<T> get() const { return reference_ ? reference_->Get() : loaded_; }
    T* operator->() const { return get().get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator std::shared_ptr<T>() const { return get(); }
    operator std::weak_ptr<T>() const { return get(); }
    friend bool operator==(const LazyAsset& a, std::nullptr_t) { return !a; }

    // What the field names, without loading it.
    bool named() const { return reference_ || loaded_; }
    bool loaded() const { return loaded_ || (reference_ && reference_->resolved()); }
    std::string path() const { return reference_ ? reference_->path : loaded_ ? loaded_->path : std::string(); }

    // Declares the field to a Fields walk under `name`.
    void Reflect(Fields& f, std::string_view name) {
        if (!AssetLoaders::Has(std::type_index(typeid(AssetReference<T>)))) AssetReference<T>::Register();
        std::shared_ptr<AssetReference<T>> before = reference_;
        f.Field(name, reference_);
        if (reference_ != before) loaded_.reset();
    }

private:
    std::shared_ptr<AssetReference<T>> reference_;
    std::shared_ptr<T> loaded_;
};

}  // namespace platform
