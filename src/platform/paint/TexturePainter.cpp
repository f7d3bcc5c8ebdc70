#include "platform/paint/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

// Texture positions closer than this (texture pixels, and at least two brush
// sizes) are joined by a straight sweep; farther ones are followed on the mesh.
constexpr float kStraightJoinPixels = 32.0f;
// How far (texture pixels) the middle of a path may land from the middle of
// the straight line between its ends for the two halves to be swept straight.
constexpr float kFlatPixels = 2.0f;
// Halvings of a frame's path before two hits that stay far apart on the
// texture are taken for a seam and left unjoined (at most 2^depth rays).
constexpr int kMaxJoinDepth = 8;

// Copies made by painters, by texture id, with the painter that made each.
// Two painters showing through one shared material would otherwise take
// copies of each other's texture back and forth.
std::unordered_map<uint64_t, std::weak_ptr<ObjectHandle>>& PainterCopies() {
    static std::unordered_map<uint64_t, std::weak_ptr<ObjectHandle>> copies;
    return copies;
}

// Above 64 entries, those whose painter is gone are swept out first. Entries of living painters
// stay, so the table can grow past 64.
void RememberCopy(const Texture2D& copy, const TexturePainter& owner) {
    auto& copies = PainterCopies();
    if (copies.size() > 64) {
        for (auto it = copies.begin(); it != copies.end();) {
            auto h = it->second.lock();
            it = (!h || !h->object) ? copies.erase(it) : std::next(it);
        }
    }
    copies[copy.uniqueId()] = owner.handle();
}

// The living painter other than `self` that made `texture`, if any.
bool OwnedByAnotherPainter(const Texture& texture, const TexturePainter& self) {
    // A copy this painter made itself, or one whose maker has been destroyed, does not count as
    // owned by another and may be copied again.
    auto& copies = PainterCopies();
    auto it = copies.find(texture.uniqueId());
    if (it == copies.end()) return false;
    auto h = it->second.lock();
    return h && h->object && h->object != &self;
}

std::shared_ptr<Texture2D> FreshCopy(const Texture2D& picture) {
    std::shared_ptr<Texture2D> copy;
    if (picture.format() == TextureFormat::RGBA32) {
        copy = std::make_shared<Texture2D>(picture);
    } else {
        // Converting builds a new texture, so the sampling modes and the name have to be carried
        // over by hand.
        copy = std::make_shared<Texture2D>(picture.width(), picture.height(), TextureFormat::RGBA32);
        copy->SetPixels32(picture.GetPixels32());
        copy->filterMode = picture.filterMode;
        copy->wrapMode = picture.wrapMode;
        copy->name = picture.name;
    }
    copy->path.clear();  // made at run time: not the file any more
    copy->Apply();
    return copy;
}

}  // namespace

// drawing_, copiedFrom_ and the stroke state are left at their defaults, so the new object makes
// its own copy instead of painting into the other's. context_ is left out too: it holds pointers
// to the other painter's views, and BeginStep fills it afresh. Of the lock, just the grid size is
// taken.
TexturePainter::TexturePainter(const TexturePainter& other)
    : Component(other),
      brush(other.brush),
      drawingMask(other.drawingMask),
      paintingEnabled(other.paintingEnabled),
      connectStrokes(other.connectStrokes),
      raySource(other.raySource),
      useRaySource(other.useRaySource),
      rayFromCameraPlane(other.rayFromCameraPlane),
      useLockArea(other.useLockArea),
      useMaskLayerOnly(other.useMaskLayerOnly),
      maskLayer(other.maskLayer),
      blackThreshold(other.blackThreshold),
      source_(other.source_) {
    lock_.SetSize(other.lock_.width(), other.lock_.height());
}

void TexturePainter::Reflect(Fields& f) {
    f.Field("drawingTexture", source_);
    f.Field("drawingMask", drawingMask);
    f.Field("brush", brush);
    f.Field("paintingEnabled", paintingEnabled);
    f.Field("connectStrokes", connectStrokes);
    f.Field("raySource", raySource);
    f.Field("useRaySource", useRaySource);
    f.Field("rayFromCameraPlane", rayFromCameraPlane);
    f.Field("useLockArea", useLockArea);
    // The grid size lives in the lock, so it passes through locals. SetSize runs only when a field
    // changed them, which leaves the lock alone when values are merely read out.
    int cellsX = lock_.width(), cellsY = lock_.height();
    f.Field("areaLockWidth", cellsX);
    f.Field("areaLockHeight", cellsY);
    if (cellsX != lock_.width() || cellsY != lock_.height()) lock_.SetSize(cellsX, cellsY);
    f.Field("useMaskLayerOnly", useMaskLayerOnly);
    f.Field("maskLayer", maskLayer);
    f.Field("blackThreshold", blackThreshold);
}

void TexturePainter::Start() {
    // If SetDrawingTexture ran before Start, source_ and copiedFrom_ are already equal, and the
    // existing copy is kept with whatever was painted on it.
    if (source_ && source_ != copiedFrom_) Adopt(source_);
    else EnsureDrawingTexture();
}

void TexturePainter::OnDisable() { EndStroke(); }

// ---- settings ---------------------------------------------------------------

void TexturePainter::SetDrawingTexture(const std::shared_ptr<Texture2D>& picture) {
    EndStroke();
    source_ = picture;
    if (!picture) {
        drawing_.reset();
        copiedFrom_.reset();
        baseline_.Clear();
        return;
    }
    Adopt(picture);
}

void TexturePainter::Adopt(const std::shared_ptr<Texture2D>& picture) {
    EndStroke();
    const bool onlyUploaded = picture->pixelsReleased();
    drawing_ = FreshCopy(*picture);
    // A picture uploaded ahead of its scene's first frame and whose pixels
    // then went is made again for this copy; from now on the copy is shown
    // in its place, so its upload goes rather than wait to age out: with
    // the face the salon's first frame held it four times (pixels, upload,
    // copy, the copy's upload). Anything else that draws it uploads it again.
    if (onlyUploaded) picture->backendData.reset();
    copiedFrom_ = picture;
    RememberCopy(*drawing_, *this);
    lock_.ForgetOpenCells();
    if (gameObject()) PaintScene::SetMainTexture(*gameObject(), drawing_);
}

// Without a game object there is no material to consult, and the answer is whether a copy exists.
// A texture that is not a Texture2D, or is another painter's copy, is not adopted; this painter
// then goes on with its own copy, or makes one from source_ if it has none.
bool TexturePainter::EnsureDrawingTexture() {
    if (!gameObject()) return drawing_ != nullptr;
    std::shared_ptr<Texture> shown = PaintScene::MainTexture(*gameObject());
    if (shown && shown != drawing_) {
        auto picture = std::dynamic_pointer_cast<Texture2D>(shown);
        // Another picture was put on the material since: paint a copy of that.
        if (picture && !OwnedByAnotherPainter(*picture, *this)) Adopt(picture);
    } else if (!shown && drawing_) {
        // The material lost its texture, so the existing painting is put back rather than started
        // again.
        PaintScene::SetMainTexture(*gameObject(), drawing_);
    }
    if (!drawing_ && source_) Adopt(source_);
    return drawing_ != nullptr;
}

void TexturePainter::SetDrawingMask(std::shared_ptr<Texture2D> mask) {
    EndStroke();
    drawingMask = std::move(mask);
}

void TexturePainter::SetBrush(const PaintBrush& newBrush) {
    EndStroke();
    brush = newBrush;
}

void TexturePainter::SetVectorBrush(BrushShape shape, int width, int height, Color color,
                                    std::shared_ptr<Texture2D> pattern, bool additiveColors, bool canDrawOnBlack,
                                    bool usesLockMasks, bool useBrushAlpha) {
    PaintBrush b;
    b.shape = shape;
    b.width = width;
    b.height = height;
    b.color = color;
    b.pattern = std::move(pattern);
    b.additiveColors = additiveColors;
    b.canDrawOnBlack = canDrawOnBlack;
    b.confinedToMask = usesLockMasks;
    b.useBrushAlpha = useBrushAlpha;
    SetBrush(b);
}

void TexturePainter::SetBrushSize(int size) {
    EndStroke();
    // Zero and negative sizes become 1, giving a brush of one texel.
    brush.width = brush.height = std::max(1, size);
}

void TexturePainter::DisableDrawing() {
    paintingEnabled = false;
    EndStroke();
}

void TexturePainter::SetRaySource(GameObject* source) { raySource = source; }

void TexturePainter::CreateAreaLockMask(int width, int height) {
    EndStroke();
    lock_.SetSize(width, height);
}

void TexturePainter::DisableLockArea() {
    useLockArea = false;
    // The stroke itself goes on, now without a region to keep to.
    lock_.Release();
}

// lastOrigin_ and lastUv_ keep their old values, which are not read while strokeActive_ is false.
void TexturePainter::EndStroke() {
    strokeActive_ = false;
    strokeHasWorld_ = false;
    lock_.Release();
}

// ---- the frame step ---------------------------------------------------------

std::optional<Vector2> TexturePainter::CastOnSelf(Vector3 origin) const {
    GameObject* self = gameObject();
    if (!self) return std::nullopt;
    int layers = kAllLayers;
    if (useMaskLayerOnly) {
        const int layer = maskLayer >= 0 ? maskLayer : self->layer;
        // The range test must precede the shift below, since shifting a 32-bit value by a negative
        // amount or by 32 and more is undefined. Layer 8 gives the mask 256.
        if (self->layer != layer || layer < 0 || layer > 31) return std::nullopt;
        layers = static_cast<int>(1u << layer);
    }
    std::optional<PaintRayHit> hit = PaintScene::Raycast(origin, layers);
    if (!hit || hit->gameObject != self) return std::nullopt;
    return hit->textureCoord;
}

void TexturePainter::LateUpdate() {
    if (!paintingEnabled) {
        EndStroke();
        return;
    }
    // The last position came from the other kind of source; joining to it would draw a line
    // between tool tip and pointer.
    if (strokeActive_ && strokeByRay_ != useRaySource) EndStroke();
    Vector3 origin;
    if (useRaySource) {
        GameObject* tip = raySource.get();
        if (!tip || !tip->activeInHierarchy()) {
            EndStroke();
            return;
        }
        origin = tip->transform()->position();
        // With the camera plane at z = -10, a tip at z = 90 casts from -10 and can reach a mesh at
        // 0, while a tip at -12 casts from -12.
        if (rayFromCameraPlane) origin.z = std::min(origin.z, PaintScene::CameraPlaneZ());
    } else {
        if (!Input::GetMouseButton(0)) {
            EndStroke();
            return;
        }
        // A quick release and new press may leave no frame with the button up, so the press itself
        // also separates strokes.
        if (Input::GetMouseButtonDown(0)) EndStroke();
        origin = PaintScene::ScreenToWorldPoint(Input::mousePosition());
    }
    std::optional<Vector2> uv = CastOnSelf(origin);
    if (!uv) {
        EndStroke();
        return;
    }
    if (BeginStep()) {
        if (connectStrokes && strokeActive_) {
            if (strokeHasWorld_) ConnectAlongPath(lastOrigin_, lastUv_, origin, *uv, kMaxJoinDepth);
            else PaintSegment(lastUv_, *uv);
        } else {
            PaintSegment(*uv, *uv);
        }
        FinishStep();
    }
    // Stored after painting, because the join above needs the previous position. It is kept even
    // with connectStrokes off, so switching that on during a stroke joins from the latest hit.
    strokeActive_ = true;
    strokeByRay_ = useRaySource;
    strokeHasWorld_ = true;
    lastOrigin_ = origin;
    lastUv_ = *uv;
}

bool TexturePainter::PaintAt(Vector2 textureCoord) {
    if (!paintingEnabled) return false;
    bool wrote = false;
    if (BeginStep()) {
        if (connectStrokes && strokeActive_) PaintSegment(lastUv_, textureCoord);
        else PaintSegment(textureCoord, textureCoord);
        wrote = FinishStep();
    }
    strokeActive_ = true;
    strokeHasWorld_ = false;
    lastUv_ = textureCoord;
    return wrote;
}

bool TexturePainter::BeginStep() {
    stepArea_ = {};
    lastArea_ = {};
    // Must run before the size is read and baseline_ is synced, as it can replace both drawing_
    // and copiedFrom_.
    if (!EnsureDrawingTexture()) return false;
    const int W = drawing_->width(), H = drawing_->height();
    mask_.Sync(drawingMask);
    pattern_.Sync(brush.pattern);
    baseline_.Sync(copiedFrom_);
    context_ = {};
    context_.mask = &mask_;
    context_.pattern = &pattern_;
    context_.baseline = &baseline_;
    context_.blackThreshold = std::clamp(blackThreshold, 0, 255);
    if (useLockArea) {
        // Building the open cells is skipped while this key is unchanged. Any further input that
        // decides which cells are open has to be added to LockKey, or old cells would stay in use.
        LockKey key{drawingMask.get(), drawingMask ? drawingMask->version() : 0, copiedFrom_.get(),
                    brush.confinedToMask, brush.canDrawOnBlack, context_.blackThreshold, W, H,
                    lock_.width(), lock_.height()};
        if (!lock_.hasOpenCells() || !(key == lockKey_)) {
            lock_.BuildOpenCells(brush, context_, W, H);
            lockKey_ = key;
        }
        context_.lock = &lock_;
    } else {
        // useLockArea is a public field, so it can be switched off without DisableLockArea; a held
        // region is let go here as well.
        lock_.Release();
    }
    return true;
}

void TexturePainter::PaintSegment(Vector2 uvFrom, Vector2 uvTo) {
    const int W = drawing_->width(), H = drawing_->height();
    if (useLockArea && !lock_.locked()) {
        auto texel = [&](Vector2 uv, int& x, int& y) {
            x = static_cast<int>(std::floor(uv.x * W)), y = static_cast<int>(std::floor(uv.y * H));
        };
        int x, y;
        texel(uvFrom, x, y);
        if (!lock_.LockAt(x, y, W, H)) {
            texel(uvTo, x, y);
            if (!lock_.LockAt(x, y, W, H)) return;  // not yet on ground the stroke can keep to
        }
    }
    const Vector2 from{uvFrom.x * W, uvFrom.y * H}, to{uvTo.x * W, uvTo.y * H};
    if (auto keeper = journal.lock()) keeper->BeforePaint(drawing_, BrushPainter::Reach(brush, from, to));
    stepArea_ = stepArea_.Union(BrushPainter::Sweep(*drawing_, brush, from, to, context_));
}

bool TexturePainter::CloseOnTexture(Vector2 a, Vector2 b) const {
    const float dx = (b.x - a.x) * drawing_->width(), dy = (b.y - a.y) * drawing_->height();
    // A 10 x 10 brush gives the 32 pixel minimum, a 40 x 20 brush gives 80.
    const float limit = std::max(kStraightJoinPixels, 2.0f * std::max(brush.width, brush.height));
    return dx * dx + dy * dy <= limit * limit;
}

// Halves the path in the world and on the texture together until each piece can be swept straight.
// Every way out paints at least at toUv, subject to the area lock, so the stroke resumes there
// after a gap.
void TexturePainter::ConnectAlongPath(Vector3 fromWorld, Vector2 fromUv, Vector3 toWorld, Vector2 toUv, int depth) {
    if (CloseOnTexture(fromUv, toUv)) {
        PaintSegment(fromUv, toUv);
        return;
    }
    if (depth == 0) {  // still far apart on the texture: a seam, not a stroke
        PaintSegment(toUv, toUv);
        return;
    }
    const Vector3 mid = (fromWorld + toWorld) * 0.5f;
    std::optional<Vector2> midUv = CastOnSelf(mid);
    if (!midUv) {  // the path left the mesh in between
        PaintSegment(toUv, toUv);
        return;
    }
    // The middle lands where a straight line on the texture would put it:
    // the mapping is flat enough here to sweep both halves as they are.
    const Vector2 straight = (fromUv + toUv) * 0.5f;
    const float ex = (midUv->x - straight.x) * drawing_->width(), ey = (midUv->y - straight.y) * drawing_->height();
    // On a 512 wide texture, ends at u 0.1 and 0.5 put the straight middle at 153.6 pixels; a hit
    // at u 0.303 lies about 1.5 pixels off and counts as flat.
    if (ex * ex + ey * ey <= kFlatPixels * kFlatPixels) {
        PaintSegment(fromUv, *midUv);
        PaintSegment(*midUv, toUv);
        return;
    }
    // The earlier half goes first, because a stroke without a region yet locks on the first
    // segment that finds one.
    ConnectAlongPath(fromWorld, fromUv, mid, *midUv, depth - 1);
    ConnectAlongPath(mid, *midUv, toWorld, toUv, depth - 1);
}

bool TexturePainter::FinishStep() {
    lastArea_ = stepArea_;
    // Nothing was written, so the upload is skipped and PaintAt reports false.
    if (stepArea_.empty()) return false;
    drawing_->Apply(stepArea_.x, stepArea_.y, stepArea_.width, stepArea_.height);
    return true;
}

}  // namespace platform
