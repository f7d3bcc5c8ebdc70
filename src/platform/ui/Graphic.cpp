#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Graphic::Reflect(Fields& f) {
    f.Field("color", color);
    f.Field("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

void Graphic::Draw(UiDrawList&, const UiNode&) {}

}  // namespace platform
