#pragma once
// What a scroll view offers to components that drive it (arrow buttons,
// lists that scroll to an entry): its normalized position, 0..1 per axis.
#include "platform/core/Math.h"

namespace platform {

class ScrollPosition {
public:
    virtual ~ScrollPosition() = default;
    virtual Vector2 normalizedPosition() const = 0;
    virtual void SetNormalizedPosition(Vector2 position) = 0;
};

}  // namespace platform
