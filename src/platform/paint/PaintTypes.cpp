/*
 * Enters TexturePainter in the Registry under its scene type name, then adds by name those of its
 * methods that take no argument or a single int, bool or GameObject pointer.
 */
#include "platform/paint/PaintTypes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/paint/TexturePainter.h"

namespace platform {

void RegisterPaintTypes() {
    Registry::RegisterComponent<TexturePainter>("TexturePainter");
    // Each entry repeats the type name given to RegisterComponent above, so the strings must stay
    // equal. SetBrush, SetDrawingTexture and PaintAt are not listed here and remain calls from
    // code.
    Registry::RegisterMethod("TexturePainter", "EnableDrawing", &TexturePainter::EnableDrawing);
    Registry::RegisterMethod("TexturePainter", "DisableDrawing", &TexturePainter::DisableDrawing);
    Registry::RegisterMethod("TexturePainter", "EnableLockArea", &TexturePainter::EnableLockArea);
    Registry::RegisterMethod("TexturePainter", "DisableLockArea", &TexturePainter::DisableLockArea);
    Registry::RegisterMethod("TexturePainter", "RestrictToMaskLayer", &TexturePainter::RestrictToMaskLayer);
    Registry::RegisterMethod("TexturePainter", "EndStroke", &TexturePainter::EndStroke);
    Registry::RegisterMethod("TexturePainter", "SetBrushSize", &TexturePainter::SetBrushSize);
    Registry::RegisterMethod("TexturePainter", "SetUseRaySource", &TexturePainter::SetUseRaySource);
    Registry::RegisterMethod("TexturePainter", "SetConnectStrokes", &TexturePainter::SetConnectStrokes);
    Registry::RegisterMethod("TexturePainter", "SetRaySource", &TexturePainter::SetRaySource);
}

}  // namespace platform
