// The aiming line's dots: made once, then laid along the path's two segments on every aiming frame.
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "play/DrawLine.h"
#include "play/LinePoint.h"
#include "play/mainscript.h"

namespace {

// Where the launcher bubble's picture is sampled for the dots' colour.
constexpr float kColourSampleUv = 0.2f;
// Spacing of the dots along the first and the second segment.
constexpr float kFirstSpacing = 1.0f / 1.5f;
constexpr float kSecondSpacing = 0.5f;

// A path segment in the form the dots need: a point at distance d along it is from + d *
// direction.
struct Segment {
    glm::vec2 from;
    glm::vec2 direction;
    float length;
};

// Two equal points give a zero direction and length 0 instead of a division by zero. The second
// segment is like this after a direct bubble hit, where HitBall puts both of its ends on the
// contact.
Segment SegmentBetween(glm::vec2 from, glm::vec2 to) {
    const float length = glm::distance(from, to);
    return {from, length > 0.0f ? (to - from) / length : glm::vec2(0.0f), length};
}

// Each dot learns the position of the one after it, so the link is written when the following dot
// is placed. Callers pass null for the first dot of a segment, which keeps the two segments as
// separate chains.
void Light(LinePoint& dot, LinePoint* previous, glm::vec2 position, bool glow, engine::Color colour) {
    dot.Place(position, glow);
    if (auto* renderer = dot.GetComponent<engine::SpriteRenderer>()) renderer->SetColor(colour);
    if (previous) previous->nextPoint = position;
}

}  // namespace

void DrawLine::CreateDots() {
    const engine::Template* dot = engine::Resources::LoadTemplate(pointer);
    if (!dot) return;
    const glm::vec3 position = transform()->position();
    const glm::quat rotation = transform()->rotation();
    for (int i = 0; i < kFirstDots + kSecondDots; ++i) {
        engine::GameObject* object = engine::Object::Instantiate(dot, position, rotation, transform());
        auto* point = object->GetComponent<LinePoint>();
        if (!point) {
            engine::LogError("The aiming line's dot has no LinePoint: " + pointer);
            engine::Object::Destroy(object);
            // Every copy comes from the same template and would lack the component too, so
            // creation stops at the first failure.
            return;
        }
        point->SetDraw(this);
        if (point->light) point->light->SetActive(false);
        (i < kFirstDots ? pointers : pointers2).emplace_back(point);
    }
    // This drawing is hidden again at once, so pointsHidden ends up true and no shot can fire
    // before a real aiming frame has placed dots.
    if (mainscript* controller = mainscript::Instance()) DrawPath(*controller);
    HideDots();
}

// The colour is sampled first because both segments paint with `col`. Hiding everything next
// clears dots of the previous frame that the new, perhaps shorter, path does not use.
void DrawLine::DrawPath(const mainscript& controller) {
    SampleLauncherColour(controller);
    HideDots();
    const bool glow = Boosted();
    DrawFirstSegment(glow);
    DrawSecondSegment(controller, glow);
}

// On a segment 3 units long, dots 0 to 4 lie at 0 to 2.67 units, and dots 5 to 14 all sit on its
// end. Fifteen dots reach at most 14 / 1.5 = 9.33 units from the launcher.
void DrawLine::DrawFirstSegment(bool glow) {
    const Segment segment = SegmentBetween(waypoints[0], waypoints[1]);
    LinePoint* previous = nullptr;
    for (size_t i = 0; i < pointers.size(); ++i) {
        LinePoint* dot = pointers[i].Get();
        if (!dot) continue;
        const float along = static_cast<float>(i) * kFirstSpacing;
        // Dots past the segment's end heap up on it.
        const glm::vec2 position =
            along < segment.length ? segment.from + along * segment.direction : waypoints[1];
        pointsHidden = false;
        Light(*dot, previous, position, glow, col);
        previous = dot;
    }
}

void DrawLine::DrawSecondSegment(const mainscript& controller, bool glow) {
    const Segment segment = SegmentBetween(waypoints[1], waypoints[2]);
    // The boosted line reaches up to 24 * 0.5 = 12 units past the wall; the plain one places dots
    // at 0, 0.5 and 1.
    const size_t count = glow ? pointers2.size() : std::min<size_t>(kShortSecondDots, pointers2.size());
    const float top = TopBorderY(controller);
    const Ball* target = controller.targetBall.Get();
    LinePoint* previous = nullptr;
    for (size_t i = 0; i < count; ++i) {
        LinePoint* dot = pointers2[i].Get();
        const float along = static_cast<float>(i) * kSecondSpacing;
        const glm::vec2 position = segment.from + along * segment.direction;
        // A skipped dot stays hidden from DrawPath's HideDots, and `previous` is left alone, so
        // links join only lit dots. A segment of length 0 lights none.
        if (!dot || along >= segment.length || position.y >= top) continue;
        // After a wall, waypoints[2] is the far end of the cast and not the contact with the
        // bubble, so the target's height has to cut the dots off. With no target, only the top
        // border and the segment's length do.
        if (target && target->transform()->position().y < position.y) continue;
        Light(*dot, previous, position, glow, col);
        previous = dot;
    }
}

// If any link from launcher slot to texture is absent, `col` keeps its last value, white at first.
// Alpha is forced to 1 so that a translucent pixel does not fade the dots.
void DrawLine::SampleLauncherColour(const mainscript& controller) {
    const Square* slot = controller.boxCatapult ? controller.boxCatapult->GetComponent<Square>() : nullptr;
    const Ball* ball = slot ? slot->Busy() : nullptr;
    const auto* renderer = ball ? ball->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite() || !renderer->sprite()->texture()) return;
    engine::Color sampled = renderer->sprite()->texture()->GetPixelBilinear(kColourSampleUv, kColourSampleUv);
    sampled.a = 1.0f;
    col = sampled;
}

void DrawLine::HideDots() {
    for (auto* list : {&pointers, &pointers2}) {
        for (const engine::Ref<LinePoint>& dot : *list) {
            if (dot) dot->Hide();
        }
    }
    // DrawFirstSegment clears this again when it places a dot, so the flag must be set here and
    // not after the drawing.
    pointsHidden = true;
}
