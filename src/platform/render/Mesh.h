#pragma once
// Mesh: triangles with texture coordinates, in sub-meshes (sub-mesh i is
// painted with material i), optional vertex colours, and blend shapes
// (per-vertex offsets reached at weight 100).
//
// Code that changes the public arrays in place calls MarkChanged(); the
// setters do it themselves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool operator==(const Bounds&) const = default;
    static Bounds FromMinMax(Vector3 mn, Vector3 mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
};

struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;  // one per vertex, the offset at weight 100
};

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;  // empty: white

    void SetVertices(std::vector<Vector3> v);
    void SetUVs(std::vector<Vector2> t);
    void SetColors(std::vector<Color> c);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Indices into `vertices`, three per triangle.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // All sub-meshes' triangles, in order.
    std::vector<int> triangles() const;

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Adds a shape; deltas must have one entry per vertex (else refused).
    bool AddBlendShape(std::string name, std::vector<Vector3> deltaVertices);
    const BlendShape& GetBlendShape(int index) const { return blendShapes_.at(static_cast<size_t>(index)); }
    std::string GetBlendShapeName(int index) const;
    int GetBlendShapeIndex(const std::string& name) const;  // -1 if none
    void ClearBlendShapes();

    Bounds bounds;
    void RecalculateBounds();

    void Clear();
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }

    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

    // A w x h rectangle in the x/y plane, its pivot (0..1) at the origin,
    // texture coordinates 0..1 across it: the quad every 2D layer uses.
    static std::shared_ptr<Mesh> Quad(float width, float height, Vector2 pivot = {0.5f, 0.5f});

    // The mesh file format (JSON):
    //   {"vertices": [[x, y, z], ...], "uv": [[u, v], ...], "colors": [[r, g, b, a], ...],
    //    "subMeshes": [[i, j, k, ...], ...]            (or "triangles": [...] for one),
    //    "blendShapes": [{"name": "...", "deltas": [[dx, dy, dz], ...]}, ...]}
    // Flat number lists ([x, y, z, x, y, z, ...]) are accepted for every array.
    static std::shared_ptr<Mesh> FromJson(const std::string& text, std::string* error = nullptr);
    std::string ToJson() const;

private:
    std::vector<std::vector<int>> subMeshes_{{}};
    std::vector<BlendShape> blendShapes_;
    uint64_t version_ = 1;
};

}  // namespace platform
