#pragma once
// The make-up salon's undo history: the last strokes, each one what a single
// gesture changed on the chick's look, so that undo takes them back one by
// one, byte for byte.
//
// A stroke is everything that changes between one press and the next: the
// rub of a tool from press to release, the tool's way back to the list
// after the release (it may still paint on its way), the lashes a dragged
// lash icon puts on, the eye colour a tap picks. What the look is: the
// pixels of the painted pictures (the body texture with every kind of
// make-up and remover, the eyebrow picture, whose choice is painted) and the
// pictures worn on materials (the lashes, the eyes). Not the look: which
// tool is readied, whether the eyes are closed, hints, the lists, and the
// counting of make-up kinds, which follows the choices made, not the paint.
//
// Memory: a stroke keeps only the 32 x 32 tiles of a picture it reached, as
// they were before (tiles it left as they were are dropped when it ends),
// and a reference to each picture it took off a material. At most 32
// strokes and 48 MiB of kept texels (Limits); past either the oldest strokes
// go (the newest one always stays). One stroke keeps at most the size of the
// pictures it painted (4 MiB for the 1024 x 1024 body), so 20 strokes fit in
// the byte bound unless each one repaints more than half the face.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/paint/PaintJournal.h"
#include "platform/paint/TileBackup.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

class MakeUpHistory : public platform::PaintJournal {
public:
    struct Limits {
        size_t strokes = 32;
        size_t bytes = size_t{48} << 20;
    };

    // Reads the number of presses so far (platform::Input::pressCount in the
    // game); a change of it starts a new stroke at the next change of the look.
    using PressClock = std::function<uint64_t()>;
    MakeUpHistory(PressClock pressClock, Limits limits);
    explicit MakeUpHistory(PressClock pressClock) : MakeUpHistory(std::move(pressClock), Limits()) {}

    void BeforePaint(const std::shared_ptr<platform::Texture2D>& texture, const platform::RectInt& area) override;
    // Before another picture goes on the material's main texture.
    void BeforeSwap(const std::shared_ptr<platform::Material>& material);

    // Whether undo would change the look.
    bool CanUndo();
    // Takes back the last stroke that changed the look; false when none did.
    bool Undo();
    // The material swaps the last Undo put back (for whoever shows a choice
    // mark for what is worn).
    const std::vector<std::shared_ptr<platform::Material>>& lastUndoneSwaps() const { return lastSwaps_; }

    // Strokes undo can take back, the one still open included.
    size_t Steps();
    // Closed strokes kept, and their kept bytes (the open stroke not counted).
    size_t strokeCount() const { return done_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Swap {
        std::shared_ptr<platform::Material> material;
        std::shared_ptr<platform::Texture> before;
    };
    struct Stroke {
        uint64_t press = 0;
        std::vector<platform::TileBackup> pictures;
        std::vector<Swap> swaps;
        size_t bytes() const;
    };

    // The open stroke, after closing it if a press came since it began.
    Stroke& Current();
    // Seals the open stroke and keeps it if it changed the look.
    void Close();
    bool OpenChanged();
    void Trim();
    static bool Worn(const Swap& swap);

    PressClock pressClock_;
    Limits limits_;
    bool open_ = false;
    Stroke current_;
    bool touched_ = false;  // the open stroke was written to since OpenChanged looked
    bool openChanged_ = false;
    std::deque<Stroke> done_;
    size_t bytes_ = 0;
    std::vector<std::shared_ptr<platform::Material>> lastSwaps_;
};
