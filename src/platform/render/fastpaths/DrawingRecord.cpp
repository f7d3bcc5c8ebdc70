/*
 * Flattens a drawing into two lists in call order: words_ for what must be equal, numbers_ for
 * what may differ slightly. Matches compares them position by position, so two drawings must add
 * the same things in the same order to match. Once set, neverMatches_ holds until Clear.
 */
#include "platform/render/fastpaths/DrawingRecord.h"

#include <cmath>

#include "platform/render/RenderBackend.h"
#include "platform/render/Texture2D.h"

namespace platform {

void DrawingRecord::Clear() {
    words_.clear();
    numbers_.clear();
    neverMatches_ = false;
}

void DrawingRecord::AddTexture(const Texture* texture) {
    if (!texture) {
        // Texture ids start at 1, so 0 stands for no texture.
        AddWord(0);
        return;
    }
    AddWord(texture->uniqueId());
    if (auto* t2 = dynamic_cast<const Texture2D*>(texture)) AddWord(t2->version());
    else neverMatches_ = true;
}

void DrawingRecord::AddRect(const Rect& r) {
    for (float v : {r.x, r.y, r.width, r.height}) AddNumber(v);
}

void DrawingRecord::AddColor(const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) AddNumber(v);
}

void DrawingRecord::AddVertices(const RenderVertex* vertices, int count) {
    // Without the count, calls of 3 then 4 vertices would leave the same 56 numbers as 4 then 3.
    AddWord(static_cast<uint64_t>(count));
    for (int i = 0; i < count; ++i) {
        const RenderVertex& v = vertices[i];
        for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y}) AddNumber(f);
        AddColor(v.color);
    }
}

void DrawingRecord::AddIndices(const int* indices, int count) {
    AddWord(static_cast<uint64_t>(count));
    for (int i = 0; i < count; ++i) AddWord(static_cast<uint64_t>(static_cast<uint32_t>(indices[i])));
}

bool DrawingRecord::Matches(const DrawingRecord& other) const {
    if (neverMatches_ || other.neverMatches_) return false;
    // Equal lengths let the loop index both lists. A NaN fails its <= test and so matches nothing.
    if (words_ != other.words_ || numbers_.size() != other.numbers_.size()) return false;
    // Points reached through world space come back with rounding noise.
    for (size_t i = 0; i < numbers_.size(); ++i)
        if (!(std::fabs(numbers_[i] - other.numbers_[i]) <= 1e-4f)) return false;
    return true;
}

}  // namespace platform
