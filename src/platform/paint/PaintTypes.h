#pragma once
namespace platform {
// Registers TexturePainter (scene type "TexturePainter") and the methods
// scene events may call on it.
void RegisterPaintTypes();
}  // namespace platform
