#pragma once
// The painting benchmarks' picture: the face texture's size, one colour.
#include <memory>
#include <vector>

#include "platform/render/Texture2D.h"

namespace benchpaint {

constexpr int kSize = 1024;

inline std::shared_ptr<platform::Texture2D> Filled(platform::Color32 c) {
    auto t = std::make_shared<platform::Texture2D>(kSize, kSize);
    t->SetPixels32(std::vector<platform::Color32>(static_cast<size_t>(kSize) * kSize, c));
    t->Apply();
    return t;
}

}  // namespace benchpaint
