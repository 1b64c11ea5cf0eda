/*
 * Recolours the bubble on the same object by handing its Ball another entry of the kind table. The
 * SetColor overloads record the colour in BallType and differ in the kind they use: the plain one,
 * one matched to a given bubble, or the current one with its picture reloaded. ChangeRandomColor
 * leaves BallType untouched.
 */
#include "field/ColorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LevelEditorBase.h"
#include "field/creatorBall.h"

void ColorManager::Start() {
    THIS = this;
}

// Only a loose bubble can drop: one still held by the field is passed by without working out where it is.
void ColorManager::Update() {
    engine::Transform* own = transform();
    if (own->parent() == nullptr && own->position().y <= kRemoveHeight) engine::Object::Destroy(gameObject());
}

Ball* ColorManager::OwnBall() const {
    return GetComponent<Ball>();
}

void ColorManager::SetColor(BallColor color) {
    BallType = color;
    Ball* ball = OwnBall();
    if (ball) ball->itemKind(creatorBall::GetItemKindByColor(color));
}

const ItemKind* ColorManager::getItemKind(Ball* thisBall, BallColor color) const {
    if (!LevelEditorBase::THIS) return nullptr;
    const auto& items = LevelEditorBase::THIS->items;
    const ItemKind* current = thisBall ? thisBall->itemKind() : nullptr;
    for (const ItemKind& kind : items) {
        // Colour, type and cover must all agree. Without a current kind nothing can match, and the
        // fallback below applies.
        if (current && kind.color == color && kind.itemType == current->itemType &&
            kind.breakType == current->breakType)
            return &kind;
    }
    // A table with fewer than two entries has no fallback, so the result is null.
    return items.size() > 1 ? &items[1] : nullptr;
}

void ColorManager::SetColor(Ball* thisBall, BallColor color) {
    BallType = color;
    const ItemKind* kind = getItemKind(thisBall, color);
    if (Ball* ball = OwnBall()) ball->itemKind(kind);
}

void ColorManager::SetColor(int32_t color) {
    BallType = static_cast<BallColor>(color);
    Ball* ball = OwnBall();
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    // The kind is not switched here, so the picture is that of the current kind whatever colour
    // was passed.
    if (ball && ball->itemKind() && renderer)
        renderer->SetSprite(engine::Resources::LoadSprite(ball->itemKind()->sprite.path));
}

void ColorManager::ChangeRandomColor() {
    Ball* ball = OwnBall();
    if (!ball) return;
    ball->DestroyPrefabs();
    const BallColor current = ball->itemKind() ? ball->itemKind()->color : BallColor::random;
    creatorBall* builder = creatorBall::Instance();
    // Without a builder the bubble takes the plain kind of its present colour.
    const BallColor drawn = builder ? builder->GetRandomColor(current) : current;
    ball->itemKind(creatorBall::GetItemKindByColor(drawn));
}
