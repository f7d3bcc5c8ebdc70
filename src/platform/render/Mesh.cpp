/*
 * Edits a mesh's arrays, measures them and turns them to and from JSON. The setters replace a
 * whole array and raise the version; they compare no lengths and leave the bounds as they were.
 * FromJson is the strict way in: it checks counts and indices, fills a new mesh through
 * SetTriangles and AddBlendShape, then measures it. ToJson writes the nested form that FromJson
 * reads back.
 */
#include "platform/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace platform {

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices = std::move(v);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<Vector2> t) {
    uv = std::move(t);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> c) {
    colors = std::move(c);
    MarkChanged();
}

void Mesh::SetSubMeshCount(int count) {
    // A count of 0 or less still leaves one sub-mesh. Shrinking drops the index lists at the end;
    // growing adds empty ones.
    subMeshes_.resize(static_cast<size_t>(std::max(1, count)));
    MarkChanged();
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    // A negative sub-mesh is ignored and the version stays as it was.
    if (subMesh < 0) return;
    // Setting sub-mesh 3 on a mesh with one makes four lists, with 1 and 2 empty. The indices
    // themselves are not checked here.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    MarkChanged();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // The result is a reference, so an out-of-range index needs an empty list that outlives the
    // call. A reference to a real list must not be kept across a change in the number of
    // sub-meshes.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

bool Mesh::AddBlendShape(std::string name, std::vector<Vector3> deltaVertices) {
    // The count is compared with the vertices held now, so these must be set first. A refused
    // shape leaves the mesh and its version untouched.
    if (deltaVertices.size() != vertices.size()) return false;
    blendShapes_.push_back({std::move(name), std::move(deltaVertices)});
    MarkChanged();
    return true;
}

std::string Mesh::GetBlendShapeName(int index) const {
    // A bad index gives an empty name here, while GetBlendShape throws for it.
    if (index < 0 || index >= blendShapeCount()) return {};
    return blendShapes_[static_cast<size_t>(index)].name;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
    // Names need not be unique: the first shape added under a name is the one found.
    for (int i = 0; i < blendShapeCount(); ++i)
        if (blendShapes_[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    MarkChanged();
}

// Must be called after the vertices change, since no setter does it. It does not raise the
// version.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a vertex, not from zero, keeps the origin out of the box unless the mesh
    // reaches it: x from 2 to 6 gives centre 4 and extent 2.
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = {std::min(mn.x, v.x), std::min(mn.y, v.y), std::min(mn.z, v.z)};
        mx = {std::max(mx.x, v.x), std::max(mx.y, v.y), std::max(mx.z, v.z)};
    }
    bounds = Bounds::FromMinMax(mn, mx);
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    // One empty sub-mesh stays, the least SetSubMeshCount allows too.
    subMeshes_.assign(1, {});
    blendShapes_.clear();
    bounds = {};
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Quad(float w, float h, Vector2 pivot) {
    auto m = std::make_shared<Mesh>();
    // The pivot's share of the size lies left of and below the origin: 4 x 2 with pivot (0.5, 0.5)
    // runs from (-2, -1) to (2, 1).
    float x0 = -pivot.x * w, y0 = -pivot.y * h;
    m->vertices = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2.
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    m->RecalculateBounds();
    m->name = "Quad";
    return m;
}

namespace {
using nlohmann::json;

// Reads [[a, b, ...], ...] or a flat [a, b, a, b, ...] list of `n`-tuples.
bool Tuples(const json& j, size_t n, std::vector<std::vector<float>>& out, std::string& err, const char* what) {
    out.clear();
    if (!j.is_array()) {
        err = std::string(what) + " is not a list";
        return false;
    }
    // The first entry decides the form for the whole list. An empty list takes the flat path and
    // succeeds with no tuples.
    if (!j.empty() && j[0].is_array()) {
        for (auto& e : j) {
            // Longer entries pass, and their numbers after the first n are ignored.
            if (!e.is_array() || e.size() < n) {
                err = std::string(what) + " has an entry with fewer than " + std::to_string(n) + " numbers";
                return false;
            }
            std::vector<float> t;
            for (size_t k = 0; k < n; ++k) t.push_back(e[k].get<float>());
            out.push_back(std::move(t));
        }
        return true;
    }
    // Seven numbers in groups of 3 leave one over, so the list is refused.
    if (j.size() % n != 0) {
        err = std::string(what) + " does not hold whole groups of " + std::to_string(n);
        return false;
    }
    for (size_t i = 0; i < j.size(); i += n) {
        std::vector<float> t;
        for (size_t k = 0; k < n; ++k) t.push_back(j[i + k].get<float>());
        out.push_back(std::move(t));
    }
    return true;
}
}  // namespace

// Gives a complete mesh or null; `error` is written only on failure.
std::shared_ptr<Mesh> Mesh::FromJson(const std::string& text, std::string* error) {
    std::string err;
    auto fail = [&](std::string e) -> std::shared_ptr<Mesh> {
        if (error) *error = std::move(e);
        return nullptr;
    };
    // Malformed JSON and values of the wrong type throw inside the library; the catch below turns
    // them into an ordinary failure.
    try {
        json j = json::parse(text);
        if (!j.is_object()) return fail("a mesh file holds one object");
        auto m = std::make_shared<Mesh>();
        std::vector<std::vector<float>> t;
        // With the key missing, Tuples is not called and err stays empty, which selects the "no
        // vertices" message.
        if (!j.contains("vertices") || !Tuples(j["vertices"], 3, t, err, "vertices")) return fail(err.empty() ? "no vertices" : err);
        for (auto& v : t) m->vertices.push_back({v[0], v[1], v[2]});
        const size_t n = m->vertices.size();
        if (j.contains("uv")) {
            if (!Tuples(j["uv"], 2, t, err, "uv")) return fail(err);
            if (t.size() != n) return fail("uv has " + std::to_string(t.size()) + " entries for " + std::to_string(n) + " vertices");
            for (auto& v : t) m->uv.push_back({v[0], v[1]});
        }
        if (j.contains("colors")) {
            if (!Tuples(j["colors"], 4, t, err, "colors")) return fail(err);
            if (t.size() != n) return fail("colors do not match the vertices");
            for (auto& v : t) m->colors.push_back({v[0], v[1], v[2], v[3]});
        }
        std::vector<std::vector<int>> subs;
        // When both keys are present, "subMeshes" wins and "triangles" is not read.
        if (j.contains("subMeshes")) {
            for (auto& s : j["subMeshes"]) subs.push_back(s.get<std::vector<int>>());
        } else if (j.contains("triangles")) {
            subs.push_back(j["triangles"].get<std::vector<int>>());
        }
        if (subs.empty()) subs.emplace_back();
        for (size_t s = 0; s < subs.size(); ++s) {
            if (subs[s].size() % 3 != 0) return fail("sub-mesh " + std::to_string(s) + " is not made of triangles");
            // SetTriangles does not check indices, so it happens here: with 4 vertices, 0 to 3
            // pass and 4 is refused.
            for (int i : subs[s])
                if (i < 0 || static_cast<size_t>(i) >= n)
                    return fail("sub-mesh " + std::to_string(s) + " names vertex " + std::to_string(i) + " of " + std::to_string(n));
            m->SetTriangles(subs[s], static_cast<int>(s));
        }
        if (j.contains("blendShapes")) {
            for (auto& b : j["blendShapes"]) {
                std::string name = b.value("name", "");
                // A missing "deltas" reads as null, which Tuples reports as not a list.
                if (!Tuples(b["deltas"], 3, t, err, "deltas")) return fail("blend shape " + name + ": " + err);
                std::vector<Vector3> d;
                for (auto& v : t) d.push_back({v[0], v[1], v[2]});
                // The name is copied, not moved, because the failure message still needs it.
                if (!m->AddBlendShape(name, std::move(d))) return fail("blend shape " + name + " does not match the vertices");
            }
        }
        m->RecalculateBounds();
        return m;
    } catch (const std::exception& e) {
        return fail(std::string("mesh file: ") + e.what());
    }
}

// Empty optional arrays are left out, while vertices and sub-meshes are written even when empty.
// Bounds are not stored; FromJson works them out again.
std::string Mesh::ToJson() const {
    json j;
    j["vertices"] = json::array();
    for (auto& v : vertices) j["vertices"].push_back({v.x, v.y, v.z});
    if (!uv.empty()) {
        j["uv"] = json::array();
        for (auto& t : uv) j["uv"].push_back({t.x, t.y});
    }
    if (!colors.empty()) {
        j["colors"] = json::array();
        for (auto& c : colors) j["colors"].push_back({c.r, c.g, c.b, c.a});
    }
    j["subMeshes"] = subMeshes_;
    if (!blendShapes_.empty()) {
        j["blendShapes"] = json::array();
        for (auto& b : blendShapes_) {
            json d = json::array();
            for (auto& v : b.deltaVertices) d.push_back({v.x, v.y, v.z});
            j["blendShapes"].push_back({{"name", b.name}, {"deltas", d}});
        }
    }
    return j.dump();
}

}  // namespace platform
