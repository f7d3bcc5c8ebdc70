#include "platform/ui/Text.h"

namespace platform {

struct Text::Cache {};

Text::Text() = default;
Text::Text(const Text& other)
    : Graphic(other), text(other.text), fontSize(other.fontSize), fontStyle(other.fontStyle),
      alignment(other.alignment), horizontalOverflow(other.horizontalOverflow),
      verticalOverflow(other.verticalOverflow), lineSpacing(other.lineSpacing),
      resizeTextForBestFit(other.resizeTextForBestFit), resizeTextMinSize(other.resizeTextMinSize),
      resizeTextMaxSize(other.resizeTextMaxSize), outline(other.outline), outlineColor(other.outlineColor),
      shadow(other.shadow), shadowColor(other.shadowColor), effectDistance(other.effectDistance) {}
Text::~Text() = default;

void Text::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f.Field("text", text);
    f.Field("fontSize", fontSize);
    f.Field("fontStyle", fontStyle);
    f.Field("alignment", alignment);
    f.Field("horizontalOverflow", horizontalOverflow);
    f.Field("verticalOverflow", verticalOverflow);
    f.Field("lineSpacing", lineSpacing);
    f.Field("resizeTextForBestFit", resizeTextForBestFit);
    f.Field("resizeTextMinSize", resizeTextMinSize);
    f.Field("resizeTextMaxSize", resizeTextMaxSize);
    f.Field("outline", outline);
    f.Field("outlineColor", outlineColor);
    f.Field("shadow", shadow);
    f.Field("shadowColor", shadowColor);
    f.Field("effectDistance", effectDistance);
}

void Text::Draw(UiDrawList&, const UiNode&) {}

}  // namespace platform
