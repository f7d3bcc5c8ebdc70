#pragma once
// How the photo shoot takes its four pictures: the camera's whole picture at
// a set size, or the on-screen photo frame only.
#include <string_view>

#include "platform/core/Fields.h"

enum class ScreenShootMode { WholeScreen = 0, Rect = 1 };

template <>
struct platform::EnumNames<ScreenShootMode> {
    static constexpr std::string_view names[] = {"WholeScreen", "Rect"};
};
