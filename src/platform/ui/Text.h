#pragma once
// Text: a UTF-8 label drawn with the game's CJK font, aligned and wrapped
// inside its rectangle. With best fit the size shrinks (down to
// `resizeTextMinSize`) until the text fits. An outline or a drop shadow
// keeps it readable on busy art. The rendered picture is cached until the
// text, size, colour or rectangle changes.
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchorNames.h"

namespace platform {

enum class HorizontalWrapMode { Wrap, Overflow };
template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr std::string_view names[] = {"Wrap", "Overflow"};
};
enum class VerticalWrapMode { Truncate, Overflow };
template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr std::string_view names[] = {"Truncate", "Overflow"};
};

class Text : public Graphic {
public:
    CS_COMPONENT(Text)
    Text();
    Text(const Text& other);
    ~Text() override;

    std::string text;
    int fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.5f};
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{2, -2};

    // Runtime only: a focused InputField shows its caret after the text.
    bool caretVisible = false;

    void Reflect(Fields& f) override;
    void Awake() override;
    void SetText(std::string value) { text = std::move(value); }

    void Draw(RenderContext& context) override;
    // Makes the label's pictures (and its shadow's) as its draw through
    // `context` would, and adds them.
    void AddPictures(const RenderContext& context, std::vector<const Texture*>& out) override;
    // The settings the label renders with at `pixelsPerUnit` target pixels
    // per canvas unit (1 on the screen at scale factor 1).
    TextSettings Settings(float pixelsPerUnit) const;

    // The cached picture and its layout; owned by the text drawing code.
    struct Cache;

private:
    // Target pixels per local unit through `context`; 0 when nothing shows.
    float PixelsPerUnit(const RenderContext& context) const;
    // Renders the pictures again where their settings changed.
    void UpdatePictures(float pixelsPerUnit);

    std::unique_ptr<Cache> cache_;
};

}  // namespace platform
