#pragma once
// TexturePainter: paints into a texture of its object while a tool's tip
// (the ray source) or the pointer passes over the object's mesh collider.
//
// - It never paints an asset: SetDrawingTexture(picture) makes a fresh RGBA32
//   copy and paints that. Without one it copies the main texture of its
//   renderer's material (material 0) the first time it needs it. Either way
//   the copy becomes that material's main texture, so the painting shows;
//   when something else later puts another texture on the material, the
//   painter takes a fresh copy of that one at its next step.
// - Once per frame, in LateUpdate, while paintingEnabled: with useRaySource,
//   a ray along world +z under raySource (see rayFromCameraPlane); otherwise, while
//   the pointer is held, a ray from the world point under the pointer (main
//   camera). Where the first collider the ray meets is this object's, the
//   brush is painted at the texture coordinate hit; a miss, or another
//   collider in front, paints nothing and ends the stroke.
// - connectStrokes joins a stroke's successive positions: the path between
//   the previous and the current ray origin is followed on the mesh and the
//   brush is swept along it, so fast strokes leave no gaps. Far-apart
//   positions get a ray at the path's middle; where it lands on the straight
//   line between them the halves are swept straight, else each half is
//   followed the same way. Where the path leaves the mesh or crosses a
//   texture seam it is not bridged.
// - Only the texels under the brush are read and written (on the texture's
//   own storage), and only their rectangle is applied for upload.
// - A journal, when set, is told the rectangle each sweep may write before
//   it writes (an undo history keeps those texels).
//
// The make-up salon and the face painting of the photo scenes drive it
// through the methods below; fields are public for scene data and for code
// that flips a switch.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/paint/AreaLock.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintJournal.h"
#include "platform/paint/PaintScene.h"
#include "platform/paint/TexelView.h"
#include "platform/render/Texture2D.h"

namespace platform {

class GameObject;

class TexturePainter : public Component {
public:
    CS_COMPONENT(TexturePainter)
    TexturePainter() = default;
    // A copy (Instantiate) keeps the settings and makes its own painting copy
    // when it starts; no stroke carries over.
    TexturePainter(const TexturePainter& other);

    // ---- settings (scene data) ----
    PaintBrush brush;
    // Region mask: texels whose mask alpha is exactly 0 may be painted by a
    // brush that is confinedToMask. Same size as the drawing texture, or
    // sampled at the same texture coordinate.
    std::shared_ptr<Texture2D> drawingMask;
    // Nothing is painted while off (and a stroke in progress ends).
    bool paintingEnabled = false;
    bool connectStrokes = false;
    // The tool tip the ray starts from, while useRaySource is on.
    Ref<GameObject> raySource;
    bool useRaySource = false;
    // The ray goes along +z through the tip's x and y, starting on the main
    // camera's plane (or at the tip, if that is nearer the camera). Tips on
    // the canvas are drawn over the world but lie behind it in depth
    // (z = camera + planeDistance), so this paints what the tip is drawn
    // over. Off: the ray starts at the tip's own position.
    bool rayFromCameraPlane = true;
    // Area lock (see AreaLock.h): each stroke stays in the region it starts in.
    bool useLockArea = false;
    // Mask layer: while on, rays see only colliders on maskLayer (others do
    // not block them) and nothing is painted unless this object is on it.
    bool useMaskLayerOnly = false;
    int maskLayer = -1;  // -1: the layer of this object
    // A texel of the original picture counts as black (see
    // PaintBrush::canDrawOnBlack) when its alpha is above 0 and red, green
    // and blue are all at most this (0..255).
    int blackThreshold = 0;
    // Set by code, never by scene data; not kept by a copy.
    std::weak_ptr<PaintJournal> journal;

    void Reflect(Fields& f) override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // ---- operations ----
    // Paint into a fresh copy of `picture` (nullptr: stop painting). The
    // copy becomes the main texture of this object's renderer material.
    void SetDrawingTexture(const std::shared_ptr<Texture2D>& picture);
    // The texture painted into (the copy), or nullptr before there is one.
    const std::shared_ptr<Texture2D>& drawingTexture() const { return drawing_; }
    void SetDrawingMask(std::shared_ptr<Texture2D> mask);

    void SetBrush(const PaintBrush& newBrush);
    // The vector brush of the face-painting set-up: shape, size in texture
    // pixels, colour, optional pattern, then the four switches (additive
    // colours, may draw on black, uses lock masks = confined to the drawing
    // mask, uses the brush alpha).
    void SetVectorBrush(BrushShape shape, int width, int height, Color color, std::shared_ptr<Texture2D> pattern,
                        bool additiveColors, bool canDrawOnBlack, bool usesLockMasks, bool useBrushAlpha);
    // Makes the brush size x size texture pixels.
    void SetBrushSize(int size);

    void EnableDrawing() { paintingEnabled = true; }
    void DisableDrawing();
    void SetRaySource(GameObject* source);
    void SetUseRaySource(bool on) { useRaySource = on; }
    void SetConnectStrokes(bool on) { connectStrokes = on; }

    // The grid of the area lock, in cells (the default is 256 x 256).
    void CreateAreaLockMask(int width, int height);
    void EnableLockArea() { useLockArea = true; }
    void DisableLockArea();
    // Paint only through colliders of the mask layer (and only while this
    // object is on it).
    void RestrictToMaskLayer() { useMaskLayerOnly = true; }

    // ---- direct painting (tools, tests, benchmarks) ----
    // One painting step at a texture coordinate, as the frame step does after
    // its ray: continues the current stroke (swept from the previous
    // position when connectStrokes is on), honours every switch and applies
    // the touched rectangle. False when nothing was written.
    bool PaintAt(Vector2 textureCoord);
    // Ends the current stroke (the next step starts a new one).
    void EndStroke();
    bool strokeInProgress() const { return strokeActive_; }
    // Texels written by the last painting step (empty: none).
    const RectInt& lastPaintedArea() const { return lastArea_; }
    // The area lock of the current stroke (for tests and tools).
    const AreaLock& areaLock() const { return lock_; }

private:
    struct LockKey {
        const Texture2D* mask = nullptr;
        uint64_t maskVersion = 0;
        const Texture2D* baseline = nullptr;
        bool confined = false, canDrawOnBlack = false;
        int blackThreshold = 0, textureWidth = 0, textureHeight = 0, cellsX = 0, cellsY = 0;
        bool operator==(const LockKey&) const = default;
    };

    // Makes sure the copy exists and is what the renderer shows.
    bool EnsureDrawingTexture();
    void Adopt(const std::shared_ptr<Texture2D>& picture);
    // The texture coordinate where a ray from `origin` meets this object first.
    std::optional<Vector2> CastOnSelf(Vector3 origin) const;
    // A step: Begin, any number of segments, Finish (applies once).
    bool BeginStep();
    void PaintSegment(Vector2 uvFrom, Vector2 uvTo);
    void ConnectAlongPath(Vector3 fromWorld, Vector2 fromUv, Vector3 toWorld, Vector2 toUv, int depth);
    bool FinishStep();
    bool CloseOnTexture(Vector2 uvA, Vector2 uvB) const;

    std::shared_ptr<Texture2D> source_;      // scene data "drawingTexture": the picture to paint on
    std::shared_ptr<Texture2D> drawing_;     // the copy painted into
    std::shared_ptr<Texture2D> copiedFrom_;  // what drawing_ was copied from (black outlines)

    TexelView mask_, pattern_, baseline_;
    AreaLock lock_;
    LockKey lockKey_;
    PaintContext context_;
    bool stepLockFailed_ = false;
    RectInt stepArea_, lastArea_;

    bool strokeActive_ = false;
    bool strokeByRay_ = false;
    bool strokeHasWorld_ = false;
    Vector3 lastOrigin_{};
    Vector2 lastUv_{};
};

}  // namespace platform
