#pragma once
// MeshFilter: the mesh a MeshRenderer on the same object draws.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshFilter : public Component {
public:
    CS_COMPONENT(MeshFilter)
    MeshFilter() { wantsUpdate = false; }
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own copy (made once), for code that edits the mesh.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m) {
        sharedMesh = std::move(m);
        owned_ = false;
    }
    void Reflect(Fields& f) override { f.Field("mesh", sharedMesh); }
    MeshFilter(const MeshFilter& o) : Component(o), sharedMesh(o.sharedMesh) {}

private:
    bool owned_ = false;
};

}  // namespace platform
