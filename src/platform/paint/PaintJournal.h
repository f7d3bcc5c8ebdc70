#pragma once
// PaintJournal: told by a TexturePainter before it writes texels, so that
// whoever keeps an undo history can keep those texels as they were. The
// area is a rectangle the write stays inside (it may be larger than what is
// really written: brushes confined to a mask leave parts of it alone).
#include <memory>

#include "platform/render/Texture2D.h"

namespace platform {

class PaintJournal {
public:
    virtual ~PaintJournal() = default;
    virtual void BeforePaint(const std::shared_ptr<Texture2D>& texture, const RectInt& area) = 0;
};

}  // namespace platform
