#pragma once
// DrawingRecord: what one drawing consisted of — every call's kind, the
// textures with the version of their pixels, rectangles, colours, vertices
// and indices — so that a later drawing of the same things can be told apart
// from it without being drawn. RenderContext fills one when asked
// (RenderContext::SetRecord); a group that keeps a picture of its drawing
// (FlattenWhenTurned) compares the records to know when to draw it again.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Texture;
struct RenderVertex;

class DrawingRecord {
public:
    void Clear();
    bool empty() const { return words_.empty() && numbers_.empty(); }

    // Exact: kinds, counts, indices, texture identities and versions.
    void AddWord(uint64_t word) { words_.push_back(word); }
    // Compared within a small tolerance (positions, coordinates, colours).
    void AddNumber(float number) { numbers_.push_back(number); }
    // Its identity and the version of its pixels. A render texture has no
    // version: a record that draws one never matches another.
    void AddTexture(const Texture* texture);
    void AddRect(const Rect& r);
    void AddColor(const Color& c);
    void AddVertices(const RenderVertex* vertices, int count);
    void AddIndices(const int* indices, int count);

    // The same calls with the same textures, numbers equal within 1e-4.
    bool Matches(const DrawingRecord& other) const;

private:
    std::vector<uint64_t> words_;
    std::vector<float> numbers_;
    bool neverMatches_ = false;
};

}  // namespace platform
