#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/common.hpp>

#include "engine/ui/GreyTextures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetPlane.h"

namespace engine {
namespace {

// Turns points of the widget's rectangle into drawn corners: world position, colour, and the
// matching place in the picture.
class ImageMesh {
public:
    ImageMesh(const Transform& transform, Rect area, SpriteSource source, Color color)
        : plane_(transform), area_(area), source_(source), color_(color) {}

    DrawVertex At(glm::vec2 local) const {
        const glm::vec2 t = (local - area_.min()) / area_.size();
        const glm::vec2 uv{glm::mix(source_.uvTopLeft.x, source_.uvBottomRight.x, t.x),
                           glm::mix(source_.uvBottomRight.y, source_.uvTopLeft.y, t.y)};
        return {plane_.ToWorld(local), color_, uv};
    }

    void AddBox(UiDrawContext& context, glm::vec2 lo, glm::vec2 hi) const {
        context.list.AddQuad(context.key, source_.texture,
                             {At({lo.x, hi.y}), At(hi), At({hi.x, lo.y}), At(lo)});
    }

    // A fan of triangles from the first point.
    void AddFan(UiDrawContext& context, const std::vector<glm::vec2>& points) const {
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        for (glm::vec2 point : points)
            vertices.push_back(At(point));
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        context.list.AddTriangles(context.key, source_.texture, vertices, indices);
    }

    const Rect& area() const { return area_; }

private:
    WidgetPlane plane_;
    Rect area_;
    SpriteSource source_;
    Color color_;
};

// The point where a ray from the rectangle's centre, at `angle` radians clockwise from straight up,
// leaves the rectangle (mirrored for counter-clockwise sweeps).
glm::vec2 EdgePoint(const Rect& area, float angle, bool clockwise) {
    const glm::vec2 half = area.size() * 0.5f;
    const glm::vec2 direction{(clockwise ? 1.f : -1.f) * std::sin(angle), std::cos(angle)};
    const float reach = std::max(std::abs(direction.x) / half.x, std::abs(direction.y) / half.y);
    return area.center() + direction / reach;
}

// The sector swept from the top around the centre, as a fan: the centre, the start on the top edge,
// the corners passed, and the end.
std::vector<glm::vec2> SectorFan(const Rect& area, float amount, bool clockwise) {
    constexpr float kTurn = 2.f * std::numbers::pi_v<float>;
    const float end = amount * kTurn;
    const float corner = std::atan2(area.width, area.height);  // the top-right corner's angle
    std::vector<glm::vec2> fan{area.center(), EdgePoint(area, 0.f, clockwise)};
    for (float cornerAngle : {corner, kTurn * 0.5f - corner, kTurn * 0.5f + corner, kTurn - corner}) {
        if (cornerAngle < end) fan.push_back(EdgePoint(area, cornerAngle, clockwise));
    }
    fan.push_back(EdgePoint(area, end, clockwise));
    return fan;
}

void AddLinearFill(UiDrawContext& context, const ImageMesh& mesh, Image::FillOrigin origin, float amount) {
    const Rect& area = mesh.area();
    glm::vec2 lo = area.min(), hi = area.max();
    const int axis = origin == Image::FillOrigin::Left || origin == Image::FillOrigin::Right ? 0 : 1;
    const float length = area.size()[axis] * amount;
    if (origin == Image::FillOrigin::Right || origin == Image::FillOrigin::Top)
        lo[axis] = hi[axis] - length;
    else
        hi[axis] = lo[axis] + length;
    mesh.AddBox(context, lo, hi);
}

// Linear fills start at the edge the method allows: a horizontal fill from the left unless asked
// for the right, a vertical one from the bottom unless asked for the top.
Image::FillOrigin LinearOrigin(Image::FillMethod method, Image::FillOrigin origin) {
    if (method == Image::FillMethod::Horizontal)
        return origin == Image::FillOrigin::Right ? origin : Image::FillOrigin::Left;
    return origin == Image::FillOrigin::Top ? origin : Image::FillOrigin::Bottom;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

SpriteSource Image::Source() const {
    if (!sprite_) return {};
    if (!grey()) return sprite_->source();
    const Texture2D* texture = GreyTextures::Of(sprite_->texture());
    const Rect& pixels = sprite_->rect();
    const glm::vec2 size(texture->width(), texture->height());
    return {texture,
            {pixels.x / size.x, 1.f - (pixels.y + pixels.height) / size.y},
            {(pixels.x + pixels.width) / size.x, 1.f - pixels.y / size.y}};
}

Rect Image::DrawnArea() const {
    Rect area = rectTransform()->rect();
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0.f || area.height <= 0.f) return area;
    const float pictureAspect = sprite_->rect().width / sprite_->rect().height;
    const glm::vec2 fitted = pictureAspect > area.width / area.height
                                 ? glm::vec2(area.width, area.width / pictureAspect)
                                 : glm::vec2(area.height * pictureAspect, area.height);
    const glm::vec2 pivot = rectTransform()->pivot();
    return {area.x + (area.width - fitted.x) * pivot.x, area.y + (area.height - fitted.y) * pivot.y, fitted.x,
            fitted.y};
}

void Image::Draw(UiDrawContext& context) {
    if (!rectTransform()) return;
    const Rect area = DrawnArea();
    if (area.width <= 0.f || area.height <= 0.f) return;
    const ImageMesh mesh(*transform(), area, Source(), DrawColor());
    if (type_ == Type::Simple || fillAmount_ >= 1.f) {
        mesh.AddBox(context, area.min(), area.max());
    } else if (fillAmount_ <= 0.f) {
        return;
    } else if (fillMethod_ == FillMethod::Radial360) {
        mesh.AddFan(context, SectorFan(area, fillAmount_, fillClockwise_));
    } else {
        AddLinearFill(context, mesh, LinearOrigin(fillMethod_, fillOrigin_), fillAmount_);
    }
}

}  // namespace engine
