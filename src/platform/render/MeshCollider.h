#pragma once
// MeshCollider: answers rays against its mesh's triangles in world space:
// where the ray hits and at which texture coordinate (barycentric
// interpolation of the triangle's UVs). This is how a tool's tip finds the
// face pixel under it: a ray from the tip along +z into the screen.
// Triangles are hit from either side.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshCollider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;               // world space, facing the ray's origin
    float distance = 0;
    Vector2 textureCoord;
    Vector3 barycentricCoordinate;
    int triangleIndex = -1;       // in the mesh's triangles(), all sub-meshes
    Ref<MeshCollider> collider;
};

class MeshCollider : public Component {
public:
    CS_COMPONENT(MeshCollider)
    MeshCollider() { wantsUpdate = false; }
    MeshCollider(const MeshCollider& other) : Component(other), sharedMesh(other.sharedMesh) {}
    ~MeshCollider() override;

    std::shared_ptr<Mesh> sharedMesh;

    // Nearest hit within maxDistance along `direction` (need not be unit
    // length) from `origin`, both in world space; nothing when the mesh is
    // missing, the ray misses, or this collider is disabled or hidden.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction = {0, 0, 1},
                                      float maxDistance = 1e30f) const;

    // The nearest hit over every enabled collider of the loaded scenes.
    static std::optional<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction = {0, 0, 1},
                                                float maxDistance = 1e30f);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override { f.Field("mesh", sharedMesh); }
};

}  // namespace platform
