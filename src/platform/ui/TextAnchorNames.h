#pragma once
// Scene-data names of the text enums (TextAnchor, FontStyle come with the
// text renderer) and where an anchor puts content inside a rectangle.
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/render/Font.h"
#include "platform/render/TextRenderer.h"

namespace platform {

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::string_view names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter",  "LowerRight"};
};
template <>
struct EnumNames<FontStyle> {
    static constexpr std::string_view names[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 top, 0.5 middle, 0 bottom.
inline float VerticalFraction(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace platform
