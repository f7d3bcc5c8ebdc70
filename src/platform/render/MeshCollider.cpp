/*
 * Keeps one list of enabled colliders and tests rays against their triangles. OnEnable adds a
 * collider to the list, while OnDisable and the destructor take it out. RaycastAll asks each
 * listed collider through Raycast and keeps the nearest answer. Vertices are transformed anew for
 * each ray, so a moved object or edited mesh needs no refresh here.
 */
#include "platform/render/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {
std::vector<MeshCollider*>& Colliders() {
    static std::vector<MeshCollider*> list;
    return list;
}
void Forget(MeshCollider* c) {
    auto& l = Colliders();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}
}  // namespace

// The list holds plain pointers, so a collider must leave it before its memory goes; removing one
// that is already out does nothing.
MeshCollider::~MeshCollider() { Forget(this); }

void MeshCollider::OnEnable() {
    if (std::find(Colliders().begin(), Colliders().end(), this) == Colliders().end()) Colliders().push_back(this);
}

void MeshCollider::OnDisable() { Forget(this); }

std::optional<RaycastHit> MeshCollider::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    if (!sharedMesh || !isActiveAndEnabled()) return std::nullopt;
    const float len = direction.Magnitude();
    if (len <= 0) return std::nullopt;
    // With a unit direction, `dist` below is a world-space length, comparable with maxDistance and
    // between colliders.
    const Vector3 dir = direction / len;
    const Mesh& mesh = *sharedMesh;
    const Transform& t = *transform();
    // Triangles go to world space once; shapes are small (hundreds of triangles).
    std::vector<Vector3> world(mesh.vertices.size());
    for (size_t i = 0; i < world.size(); ++i) world[i] = t.TransformPoint(mesh.vertices[i]);

    std::optional<RaycastHit> best;
    int triBase = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& idx = mesh.GetTriangles(s);
        for (size_t k = 0; k + 2 < idx.size(); k += 3) {
            const int ia = idx[k], ib = idx[k + 1], ic = idx[k + 2];
            // A triangle with an index outside the vertices is skipped but still counts in the
            // numbering, which comes from k.
            if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(std::max({ia, ib, ic})) >= world.size()) continue;
            const Vector3 a = world[static_cast<size_t>(ia)], b = world[static_cast<size_t>(ib)], c = world[static_cast<size_t>(ic)];
            // Moller-Trumbore, both faces.
            const Vector3 e1 = b - a, e2 = c - a;
            const Vector3 p = Vector3::Cross(dir, e2);
            const float det = Vector3::Dot(e1, p);
            // Near zero the ray runs parallel to the triangle or the triangle has no area, and the
            // division below would blow up.
            if (std::fabs(det) < 1e-12f) continue;
            const float inv = 1.0f / det;
            const Vector3 s0 = origin - a;
            const float u = Vector3::Dot(s0, p) * inv;
            // The small slack keeps a ray along a shared edge from slipping between both triangles
            // through rounding.
            if (u < -1e-6f || u > 1 + 1e-6f) continue;
            const Vector3 q = Vector3::Cross(s0, e1);
            const float v = Vector3::Dot(dir, q) * inv;
            if (v < -1e-6f || u + v > 1 + 1e-6f) continue;
            const float dist = Vector3::Dot(e2, q) * inv;
            // On equal distance the earlier triangle stays.
            if (dist < 0 || dist > maxDistance || (best && dist >= best->distance)) continue;
            RaycastHit h;
            h.distance = dist;
            h.point = origin + dir * dist;
            h.barycentricCoordinate = {1 - u - v, u, v};
            // If sub-mesh 0 has 2 triangles, k = 3 in sub-mesh 1 gives 2 + 1 = 3.
            h.triangleIndex = triBase + static_cast<int>(k / 3);
            if (!mesh.uv.empty() && mesh.uv.size() == mesh.vertices.size()) {
                const Vector2 ta = mesh.uv[static_cast<size_t>(ia)], tb = mesh.uv[static_cast<size_t>(ib)],
                              tc = mesh.uv[static_cast<size_t>(ic)];
                h.textureCoord = ta * (1 - u - v) + tb * u + tc * v;
            }
            Vector3 n = Vector3::Cross(e1, e2).Normalized();
            h.normal = Vector3::Dot(n, dir) > 0 ? -n : n;
            // The hit names the collider for whoever handles it; asking was not changing it.
            h.collider = const_cast<MeshCollider*>(this);
            best = h;
        }
        triBase += static_cast<int>(idx.size() / 3);
    }
    return best;
}

std::optional<RaycastHit> MeshCollider::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
    std::optional<RaycastHit> best;
    // Walks a copy, so a change to the list cannot invalidate the loop's iterators.
    auto list = Colliders();
    for (MeshCollider* c : list) {
        auto h = c->Raycast(origin, direction, maxDistance);
        if (h && (!best || h->distance < best->distance)) best = h;
    }
    return best;
}

}  // namespace platform
