#include "platform/data/LazyAsset.h"

#include "platform/core/Debug.h"

namespace platform {
namespace {
bool loadOnRead = false;
}  // namespace

void AssetReferenceBase::SetLoadOnRead(bool on) { loadOnRead = on; }
bool AssetReferenceBase::LoadOnRead() { return loadOnRead; }

AssetReferenceBase::AssetReferenceBase(std::type_index target, AssetRequest request)
    : target_(target), request_(std::move(request)) {
    // The owner may be gone by the time the asset is first used: keep only
    // the size it gave.
    request_.size = request_.DrawSize();
    request_.objectSize = {};
    request_.owner = nullptr;
}

std::shared_ptr<Asset> AssetReferenceBase::Resolve() {
    if (tried_) return asset_;
    tried_ = true;
    asset_ = AssetLoaders::Load(target_, request_, &error_);
    if (!asset_ && !loadOnRead)
        Debug::LogError("Asset: " + request_.path + " was named but cannot be loaded on first use (" + error_ +
                        "); it stays empty");
    return asset_;
}

}  // namespace platform
