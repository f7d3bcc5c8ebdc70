#include "platform/render/fastpaths/FlattenWhenTurned.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/MainLoop.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

std::vector<FlattenWhenTurned*>& Groups() {
    static std::vector<FlattenWhenTurned*> list;
    return list;
}

void Forget(FlattenWhenTurned* f) {
    auto& l = Groups();
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
}

bool SameDensity(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) <= 1e-3f * b.x && std::fabs(a.y - b.y) <= 1e-3f * b.y;
}

// Pictures larger than this are not worth an off-screen copy.
constexpr int kMaxPicture = 4096;

}  // namespace

FlattenWhenTurned::FlattenWhenTurned(const FlattenWhenTurned& o)
    : Drawable(o), bounds(o.bounds), flattenUpright(o.flattenUpright) {
    wantsUpdate = false;
}

FlattenWhenTurned::~FlattenWhenTurned() { Forget(this); }

const std::vector<FlattenWhenTurned*>& FlattenWhenTurned::active() { return Groups(); }

void FlattenWhenTurned::OnEnable() {
    if (std::find(Groups().begin(), Groups().end(), this) == Groups().end()) Groups().push_back(this);
}

void FlattenWhenTurned::OnDisable() { Forget(this); }

void FlattenWhenTurned::Reflect(Fields& f) {
    f.Field("bounds", bounds);
    f.Field("flattenUpright", flattenUpright);
}

bool FlattenWhenTurned::IsTurnedIn(const RenderContext& ctx) const {
    if (flattenUpright) return true;
    // Sides that keep to the pixel rows and columns (within the 1e-3 px the
    // backend allows for a blit): upright, or a quarter turn, which SDL
    // draws as rectangles whatever the picture's orientation, so a turned
    // picture would come out wrong there while the layers come out as before.
    const Affine2 m = ctx.LocalToTarget(*transform());
    const Vector2 w = m.x * bounds.width, h = m.y * bounds.height;
    auto zero = [](float v) { return std::fabs(v) < 1e-3f; };
    return !((zero(w.y) && zero(h.x)) || (zero(w.x) && zero(h.y)));
}

void FlattenWhenTurned::BeginCollect() {
    members_.clear();
    sortingOrder = 0;
}

void FlattenWhenTurned::Collect(Drawable* member) {
    sortingOrder = members_.empty() ? member->sortingOrder : std::min(sortingOrder, member->sortingOrder);
    members_.push_back(member);
}

Affine2 FlattenWhenTurned::PictureMap(Vector2 density, Vector2 onTarget) const {
    // The object's origin keeps the fraction of a pixel it has on the target,
    // so that the layers round to the sizes they have there and meet the
    // copies the backend made of them at those sizes.
    auto at = [](float border, float target) { return std::floor(border) + 1 + (target - std::floor(target)); };
    return {{at(kMargin - bounds.x * density.x, onTarget.x), at(kMargin - bounds.y * density.y, onTarget.y)},
            {density.x, 0},
            {0, density.y}};
}

bool FlattenWhenTurned::PictureSize(const Affine2& map, int& width, int& height) const {
    const float w = std::ceil(map.origin.x + bounds.xMax() * map.x.x) + kMargin;
    const float h = std::ceil(map.origin.y + bounds.yMax() * map.y.y) + kMargin;
    if (!(map.x.x > 0 && map.y.y > 0 && w <= kMaxPicture && h <= kMaxPicture)) return false;
    width = static_cast<int>(w), height = static_cast<int>(h);
    return true;
}

void FlattenWhenTurned::Draw(RenderContext& ctx) {
    if (members_.empty()) return;
    std::stable_sort(members_.begin(), members_.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sortingOrder < b->sortingOrder; });
    const Affine2 m = ctx.LocalToTarget(*transform());
    const Vector2 wanted{m.x.Magnitude(), m.y.Magnitude()};
    const bool settled = SameDensity(wanted, lastWanted_);
    lastWanted_ = wanted;
    const bool current = picture() && !(settled && !SameDensity(wanted, density())) && Unchanged(ctx);
    if (!current && !Redraw(ctx, PictureMap(wanted, m.origin))) {
        DrawMembers(ctx);  // no picture to be had: the layers as they are
        return;
    }
    DrawPicture(ctx, m);
}

void FlattenWhenTurned::DrawMembers(RenderContext& ctx) {
    for (Drawable* d : members_) MainLoop::Guard("Draw", [&] { d->Draw(ctx); });
}

bool FlattenWhenTurned::Unchanged(RenderContext& ctx) {
    View view;
    view.targetWidth = picture()->width(), view.targetHeight = picture()->height();
    RenderContext described(ctx.backend(), view, ctx.camera());
    described.SetSubtreeFrame(transform(), map_);
    scratch_.Clear();
    described.SetRecord(&scratch_, false);
    DrawMembers(described);
    return scratch_.Matches(record_);
}

bool FlattenWhenTurned::Redraw(RenderContext& ctx, const Affine2& map) {
    int w = 0, h = 0;
    if (!PictureSize(map, w, h) || !picture_.Begin(ctx.backend(), w, h)) return false;
    View view;
    view.targetWidth = w, view.targetHeight = h;
    RenderContext off(ctx.backend(), view, ctx.camera());
    off.SetSubtreeFrame(transform(), map);
    record_.Clear();
    off.SetRecord(&record_, true);
    DrawMembers(off);
    picture_.End();
    ctx.backend().SetClip(ctx.clip());
    map_ = map;
    ++redraws_;
    return true;
}

void FlattenWhenTurned::DrawPicture(RenderContext& ctx, const Affine2& m) {
    const Texture2D& pic = *picture();
    // The picture's rectangle in local units.
    const float x0 = -map_.origin.x / map_.x.x, y0 = -map_.origin.y / map_.y.y;
    const float x1 = x0 + pic.width() / map_.x.x, y1 = y0 + pic.height() / map_.y.y;
    const Vector2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0})};
    // Picture pixels to the target: upright the backend blits the picture
    // itself, turned it gets an upright copy made here.
    const Affine2 toTarget{corners[0], m.x / map_.x.x, m.y / map_.y.y};
    const bool upright = std::fabs(toTarget.x.y) < 1e-4f && std::fabs(toTarget.y.x) < 1e-4f;
    if (upright || !turned_.Draw(ctx, pic, toTarget)) ctx.DrawTextureQuad(pic, corners);
}

}  // namespace platform
