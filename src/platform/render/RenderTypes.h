#pragma once
// Registers the renderer's component types (Camera, MeshFilter,
// MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, MeshCollider) and its
// asset loaders with the scene data:
//   Texture2D / Texture  .png as it is; .svg rasterised at the size the data
//                        gives, else its own size (a texture is never
//                        resampled on load: masks must stay pixel exact)
//   Sprite               .png as it is; .svg rasterised at the size it is
//                        drawn at (the data's size, else the object's rectangle)
//   Material             .json: {"mainTexture": "art/x.png", "color": [r, g, b, a] or "#RRGGBB[AA]",
//                                "textures": {"_Name": path}, "colors": {...}, "floats": {...}}
//   Mesh                 .json in the format of Mesh::FromJson
// Calling it again is harmless.
#include <memory>
#include <string>

namespace platform {

class Texture2D;

void RegisterRenderTypes();

// The loaders themselves, for code and tests: `path` under the assets root;
// width/height 0 keep the picture's own size. Null (and a log line) on failure.
std::shared_ptr<Texture2D> LoadTextureAsset(const std::string& path, int width = 0, int height = 0);

}  // namespace platform
