#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Texture2D.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Outline;

// A line (or lines) of text in the widget's rectangle: the string, its size in canvas units, its
// style, colour and alignment. Lines break at '\n' and wrap at the rectangle's width. The glyphs are
// rasterised into a texture at the screen's scale once and kept until the string, size, style,
// alignment or scale changes; a change of colour costs nothing. An Outline on the same object draws
// an outline around it (the glyphs spread once into a texture of their own, drawn behind them).
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

    void Draw(UiDrawContext& context) override;

    // The rasterised glyphs as last drawn (null before the first draw or for an empty string).
    const Texture2D* texture() const { return texture_.get(); }

private:
    // How the string is rasterised.
    struct Layout {
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        friend bool operator==(const Layout&, const Layout&) = default;
    };

    Layout LayoutFor(float pixelsPerUnit) const;
    void Rasterise(const Layout& layout);
    // A quad of `texture`, which holds the glyphs with `margin` pixels around them.
    void AddQuad(UiDrawContext& context, const Texture2D& texture, glm::ivec2 margin, Color color) const;
    void AddOutline(UiDrawContext& context, const Outline& outline, Color textColor);

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::string rasterisedText_;
    Layout rasterised_;
    std::shared_ptr<Texture2D> texture_;
    // The glyphs spread for the outline, and by how many pixels.
    std::shared_ptr<Texture2D> outlineGlyphs_;
    glm::ivec2 outlineShift_{0};
    float pixelsPerUnit_ = 1.f;
};

}  // namespace engine
