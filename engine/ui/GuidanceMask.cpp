#include "engine/ui/GuidanceMask.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetPlane.h"

namespace engine {
namespace {

// Rows of the circle's outline: heights where the hole's edge bends, evenly spaced by angle so the
// straight edges between them hug the circle.
constexpr int kCircleRows = 48;

}  // namespace

GuidanceMask::GuidanceMask() {
    SetColor({0.f, 0.f, 0.f, 0.7f});
}

float GuidanceMask::HoleHalfWidth(float y) const {
    const float dy = y - holeCenter_.y;
    if (hole_ == Hole::Rectangle) return std::abs(dy) <= holeHalfSize_.y ? holeHalfSize_.x : 0.f;
    const float r = std::max(holeRadius_, 0.f);
    return std::abs(dy) < r ? std::sqrt(r * r - dy * dy) : 0.f;
}

// The cover is cut into horizontal bands; within a band the hole's edges are straight, so the cover
// there is a trapezoid on each side of the hole. Above and below the hole a band spans the whole
// width.
void GuidanceMask::Draw(UiDrawContext& context) {
    const RectTransform* area = rectTransform();
    if (!area) return;
    const Rect cover = area->rect();
    const float bottom = cover.y, top = cover.y + cover.height;
    const float left = cover.x, right = cover.x + cover.width;

    rows_.assign(1, bottom);
    if (hole_ == Hole::Rectangle) {
        rows_.push_back(holeCenter_.y - holeHalfSize_.y);
        rows_.push_back(holeCenter_.y + holeHalfSize_.y);
    } else {
        for (int i = kCircleRows; i >= 0; --i)
            rows_.push_back(holeCenter_.y +
                            holeRadius_ * std::cos(std::numbers::pi_v<float> * i / kCircleRows));
    }
    rows_.push_back(top);
    for (float& row : rows_)
        row = std::clamp(row, bottom, top);

    const WidgetPlane plane(*transform());
    const Color color = DrawColor();
    const auto corner = [&](float x, float y) {
        return DrawVertex{plane.ToWorld({std::clamp(x, left, right), y}), color, {0.f, 0.f}};
    };
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
        const float y0 = rows_[i], y1 = rows_[i + 1];
        if (y1 <= y0) continue;
        // A rectangle's bands lie wholly inside or outside its hole; a circle's edge runs between
        // the band's ends.
        const bool straight = hole_ == Hole::Rectangle;
        const float w0 = HoleHalfWidth(straight ? (y0 + y1) * 0.5f : y0);
        const float w1 = HoleHalfWidth(straight ? (y0 + y1) * 0.5f : y1);
        const float cx = holeCenter_.x;
        if (w0 <= 0.f && w1 <= 0.f) {
            context.list.AddQuad(context.key, nullptr,
                                 {corner(left, y1), corner(right, y1), corner(right, y0), corner(left, y0)});
            continue;
        }
        context.list.AddQuad(context.key, nullptr,
                             {corner(left, y1), corner(cx - w1, y1), corner(cx - w0, y0), corner(left, y0)});
        context.list.AddQuad(
            context.key, nullptr,
            {corner(cx + w1, y1), corner(right, y1), corner(right, y0), corner(cx + w0, y0)});
    }
}

}  // namespace engine
