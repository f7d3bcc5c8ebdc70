#pragma once
// Base of everything loaded from assets/ and shared by reference: textures,
// sprites, materials, meshes, audio clips, catalogues, event channels.
// Assets are held by std::shared_ptr; scene data names them by their path
// under assets/ (for example "art/garments/dress_01.svg").
#include <string>

namespace platform {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;  // file name without folder and extension, or a given name
    std::string path;  // path under assets/, empty for assets made at run time
};

}  // namespace platform
