/*
 * Keeps what textures and materials looked like before each stroke so that strokes can be undone,
 * newest first. BeforePaint and BeforeSwap have to be called ahead of the change they announce;
 * both record into the open stroke. Close drops what did not change and moves the rest to done_,
 * where Trim enforces the limits. Undo closes the open stroke first, so it takes back the latest
 * work.
 */
#include "makeup/MakeUpHistory.h"

#include <algorithm>
#include <utility>

#include "platform/render/Material.h"

using namespace platform;

MakeUpHistory::MakeUpHistory(PressClock pressClock, Limits limits)
    : pressClock_(std::move(pressClock)), limits_(limits) {}

size_t MakeUpHistory::Stroke::bytes() const {
    size_t n = 0;
    for (const TileBackup& p : pictures) n += p.bytes();
    return n;
}

// Everything recorded under one press number forms one stroke; a new number closes the old stroke.
// Without a clock the number is always 0, so the stroke stays open until something else closes it.
MakeUpHistory::Stroke& MakeUpHistory::Current() {
    const uint64_t press = pressClock_ ? pressClock_() : 0;
    if (open_ && current_.press != press) Close();
    if (!open_) {
        current_ = Stroke{};
        current_.press = press;
        open_ = true;
        openChanged_ = false;
    }
    touched_ = true;
    return current_;
}

void MakeUpHistory::BeforePaint(const std::shared_ptr<Texture2D>& texture, const RectInt& area) {
    if (!texture) return;
    Stroke& stroke = Current();
    auto it = std::find_if(stroke.pictures.begin(), stroke.pictures.end(),
                           [&](const TileBackup& p) { return p.texture() == texture; });
    // One backup per texture and stroke: further areas are saved into the existing one.
    if (it == stroke.pictures.end()) it = stroke.pictures.insert(stroke.pictures.end(), TileBackup(texture));
    it->Save(area);
}

void MakeUpHistory::BeforeSwap(const std::shared_ptr<Material>& material) {
    if (!material) return;
    Stroke& stroke = Current();
    for (const Swap& s : stroke.swaps)
        if (s.material == material) return;  // the stroke keeps what was worn before it
    stroke.swaps.push_back({material, material->mainTexture()});
}

bool MakeUpHistory::Worn(const Swap& swap) { return swap.material->mainTexture() == swap.before; }

// The comparison is repeated only after Current has touched the stroke; otherwise the stored
// answer is returned.
bool MakeUpHistory::OpenChanged() {
    if (!open_) return false;
    if (touched_) {
        touched_ = false;
        openChanged_ = std::any_of(current_.pictures.begin(), current_.pictures.end(),
                                   [](const TileBackup& p) { return p.Changed(); }) ||
                       std::any_of(current_.swaps.begin(), current_.swaps.end(),
                                   [](const Swap& s) { return !Worn(s); });
    }
    return openChanged_;
}

void MakeUpHistory::Close() {
    if (!open_) return;
    open_ = false;
    Stroke stroke = std::move(current_);
    current_ = Stroke{};
    std::erase_if(stroke.pictures, [](TileBackup& p) { return !p.Seal(); });
    std::erase_if(stroke.swaps, Worn);
    if (stroke.pictures.empty() && stroke.swaps.empty()) return;  // nothing of the look changed
    bytes_ += stroke.bytes();
    done_.push_back(std::move(stroke));
    Trim();
}

// With a limit of 10 strokes the eleventh pushes out the oldest. The byte limit alone never
// removes the last stroke, so one large stroke can still be undone.
void MakeUpHistory::Trim() {
    while (done_.size() > limits_.strokes || (bytes_ > limits_.bytes && done_.size() > 1)) {
        bytes_ -= done_.front().bytes();
        done_.pop_front();
    }
}

bool MakeUpHistory::CanUndo() { return !done_.empty() || OpenChanged(); }

size_t MakeUpHistory::Steps() {
    // Closing the open stroke may drop the oldest one: never more than the bound.
    return std::min(done_.size() + (OpenChanged() ? 1 : 0), limits_.strokes);
}

bool MakeUpHistory::Undo() {
    // Holds the materials of this undo only, and is emptied even when there is nothing to undo.
    lastSwaps_.clear();
    Close();
    if (done_.empty()) return false;
    Stroke stroke = std::move(done_.back());
    done_.pop_back();
    // Subtracted before Restore runs, while the backups still have the size that was added in
    // Close.
    bytes_ -= stroke.bytes();
    for (TileBackup& picture : stroke.pictures) picture.Restore();
    for (Swap& swap : stroke.swaps) {
        swap.material->SetMainTexture(swap.before);
        lastSwaps_.push_back(swap.material);
    }
    return true;
}
