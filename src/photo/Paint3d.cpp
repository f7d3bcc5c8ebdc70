/*
 * Sets up a texture painting component in two stages from a coroutine and hands its result to
 * another material on request. Start launches SetUpC, which fetches the component through Painter
 * and fills it from the reflected fields. SetTex is a separate step that runs when it is called.
 */
#include "photo/Paint3d.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"
#include "platform/paint/TexturePainter.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

using namespace platform;

void Paint3d::Reflect(Fields& f) {
    f.Field("paintEngine", paintEngine);
    f.Field("paintSurface", paintSurface);
    f.Field("maskTex", maskTex);
    f.Field("mat", mat);
}

void Paint3d::Start() { StartCoroutine(SetUpC()); }

TexturePainter& Paint3d::Painter() const {
    if (!paintEngine) throw SceneError("There is no 'paintEngine' painting component on the scene!");
    return *paintEngine;
}

// The painter needs a frame to find its renderer and mesh before it takes a
// texture, and the mask only once the texture is in place.
Routine Paint3d::SetUpC() {
    co_await NextFrame{};
    TexturePainter& painter = Painter();
    painter.SetDrawingTexture(paintSurface);
    painter.SetBrushSize(kBrushSize);
    painter.SetVectorBrush(BrushShape::Circle, kBrushPixels, kBrushPixels, Color{0, 0, 1, 1}, nullptr, false, false,
                           true, true);
    painter.EnableDrawing();
    co_await WaitForSeconds{0.1f};
    // Looked up again after the wait, because the component may have gone in the meantime; Painter
    // then throws instead of leaving an old reference in use.
    TexturePainter& again = Painter();
    again.SetDrawingMask(maskTex);
    again.CreateAreaLockMask(kLockCells, kLockCells);
    again.EnableDrawing();
    again.EnableLockArea();
    again.RestrictToMaskLayer();
}

void Paint3d::SetTex() {
    if (!mat) throw SceneError("There is no material to copy the painting into!");
    auto* renderer = Painter().GetComponent<Renderer>();
    if (!renderer || !renderer->sharedMaterial())
        throw SceneError("The painted object has no material!");
    // The texture comes from the painted object's shared material, so the renderer's material has
    // to be in place before this call.
    mat->SetTexture(Material::kMainTex, renderer->sharedMaterial()->mainTexture());
}
