#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetPlane.h"

namespace engine {
namespace {

int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;  // 0 upper, 1 middle, 2 lower
}

int WrappedAlign(TextAnchor anchor) {
    constexpr int kAligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    return kAligns[Column(anchor)];
}

// Where the text's box of `size` starts (its bottom-left corner) in the rectangle.
glm::vec2 PlaceIn(const Rect& area, glm::vec2 size, TextAnchor anchor) {
    const float slackX = area.width - size.x;
    const float slackY = area.height - size.y;
    return {area.x + slackX * 0.5f * static_cast<float>(Column(anchor)),
            area.y + slackY * (1.f - 0.5f * static_cast<float>(Row(anchor)))};
}

// White glyphs on a clear surface. A single line that fits is drawn as tight as it is; longer or
// broken text is wrapped at `wrapWidth` pixels, its lines aligned inside that width.
SDL_Surface* RenderGlyphs(TTF_Font& font, const std::string& text, int wrapWidth, TextAnchor alignment) {
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    int width = 0;
    const bool oneLine = text.find('\n') == std::string::npos;
    if (oneLine &&
        (wrapWidth == 0 || (TTF_SizeUTF8(&font, text.c_str(), &width, nullptr) == 0 && width <= wrapWidth)))
        return TTF_RenderUTF8_Blended(&font, text.c_str(), kWhite);
    TTF_SetFontWrappedAlign(&font, WrappedAlign(alignment));
    return TTF_RenderUTF8_Blended_Wrapped(&font, text.c_str(), kWhite, static_cast<Uint32>(wrapWidth));
}

// The glyphs (white, in their alpha) spread by `shift` pixels towards the four diagonals: four copies
// laid over each other, as wide as the glyphs plus the shift on each side. Drawn behind the text in
// the outline's colour, they are its outline.
std::shared_ptr<Texture2D> SpreadGlyphs(const Texture2D& glyphs, glm::ivec2 shift) {
    const int width = glyphs.width() + 2 * shift.x, height = glyphs.height() + 2 * shift.y;
    const auto alphaAt = [&glyphs](int x, int y) {
        return x < 0 || y < 0 || x >= glyphs.width() || y >= glyphs.height() ? 0.f : glyphs.GetPixel(x, y).a;
    };
    std::vector<int> columns{0}, rows{0};
    if (shift.x > 0) columns.push_back(2 * shift.x);
    if (shift.y > 0) rows.push_back(2 * shift.y);
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float uncovered = 1.f;
            for (int dx : columns)
                for (int dy : rows)
                    uncovered *= 1.f - alphaAt(x - dx, y - dy);
            pixels.emplace_back(1.f, 1.f, 1.f, 1.f - uncovered);
        }
    }
    auto spread = std::make_shared<Texture2D>(width, height);
    spread->SetPixels(pixels);
    return spread;
}

}  // namespace

Text::Text() {
    SetColor({50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f});
}

Text::Layout Text::LayoutFor(float pixelsPerUnit) const {
    const float width = rectTransform()->rect().width * pixelsPerUnit;
    return {static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit)), fontStyle_,
            std::max(0, static_cast<int>(std::ceil(width))), alignment_};
}

void Text::Rasterise(const Layout& layout) {
    rasterised_ = layout;
    rasterisedText_ = text_;
    texture_.reset();
    outlineGlyphs_.reset();
    if (text_.empty()) return;
    TTF_Font* font = Fonts::Get(layout.style, layout.pixelSize);
    if (!font) return;
    SDL_Surface* glyphs = RenderGlyphs(*font, text_, layout.wrapWidth, layout.alignment);
    if (!glyphs) {
        LogWarning("Text: cannot draw \"" + text_ + "\" (" + TTF_GetError() + ")");
        return;
    }
    texture_ = Texture2D::FromSurface(*glyphs);
    SDL_FreeSurface(glyphs);
}

void Text::AddQuad(UiDrawContext& context, const Texture2D& texture, glm::ivec2 margin, Color color) const {
    const Rect area = rectTransform()->rect();
    const glm::vec2 glyphs = glm::vec2(texture_->width(), texture_->height()) / pixelsPerUnit_;
    const glm::vec2 lo = PlaceIn(area, glyphs, alignment_) - glm::vec2(margin) / pixelsPerUnit_;
    const glm::vec2 hi = lo + glm::vec2(texture.width(), texture.height()) / pixelsPerUnit_;
    const WidgetPlane plane(*transform());
    context.list.AddQuad(context.key, &texture,
                         {DrawVertex{plane.ToWorld({lo.x, hi.y}), color, {0.f, 0.f}},
                          DrawVertex{plane.ToWorld(hi), color, {1.f, 0.f}},
                          DrawVertex{plane.ToWorld({hi.x, lo.y}), color, {1.f, 1.f}},
                          DrawVertex{plane.ToWorld(lo), color, {0.f, 1.f}}});
}

void Text::AddOutline(UiDrawContext& context, const Outline& outline, Color textColor) {
    const glm::vec2 distance = glm::abs(outline.effectDistance()) * pixelsPerUnit_;
    const glm::ivec2 shift(distance.x > 0.f ? std::max(1l, std::lround(distance.x)) : 0,
                           distance.y > 0.f ? std::max(1l, std::lround(distance.y)) : 0);
    if (shift == glm::ivec2(0)) return;
    if (!outlineGlyphs_ || shift != outlineShift_) {
        outlineGlyphs_ = SpreadGlyphs(*texture_, shift);
        outlineShift_ = shift;
    }
    Color edge = Shade(outline.effectColor());
    edge.a *= textColor.a;
    AddQuad(context, *outlineGlyphs_, shift, edge);
}

void Text::Draw(UiDrawContext& context) {
    if (!rectTransform() || context.pixelsPerUnit <= 0.f) return;
    pixelsPerUnit_ = context.pixelsPerUnit;
    const Layout layout = LayoutFor(pixelsPerUnit_);
    if (!(layout == rasterised_) || text_ != rasterisedText_) Rasterise(layout);
    if (!texture_) return;
    const Color color = DrawColor();
    if (const Outline* outline = GetComponent<Outline>(); outline && outline->isActiveAndEnabled())
        AddOutline(context, *outline, color);
    AddQuad(context, *texture_, {0, 0}, color);
}

}  // namespace engine
