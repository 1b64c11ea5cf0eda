// The field builder's bubbles: new bubbles of a colour or kind, rows of random bubbles, kinds by colour.
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "field/Ball.h"
#include "field/LevelEditorBase.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

constexpr float kBallScale = 0.96f;

// A colour of a colour table, drawn uniformly over its entries.
BallColor DrawFrom(const std::map<int32_t, BallColor>& table) {
    // The table must not be empty; both callers check this first. A colour listed under two keys
    // is twice as likely to be drawn.
    return std::next(table.begin(), static_cast<std::ptrdiff_t>(engine::Random::Index(table.size())))->second;
}

bool InTable(const std::map<int32_t, BallColor>& table, BallColor color) {
    for (const auto& [key, value] : table) {
        if (value == color) return true;
    }
    return false;
}

// The first kind of the table with this colour and type.
const ItemKind* FindKind(BallColor color, BallItemType type) {
    // The result points into the settings' own table, so it is valid only while that table stays
    // unchanged.
    if (!LevelEditorBase::THIS) return nullptr;
    for (const ItemKind& kind : LevelEditorBase::THIS->items) {
        if (kind.color == color && kind.itemType == type) return &kind;
    }
    return nullptr;
}

std::string ColorName(BallColor color) {
    return LevelData::ConvertEnumToString<BallColor>(static_cast<int32_t>(color));
}

}  // namespace

BallColor creatorBall::GetRandomColor(BallColor fallback) const {
    if (LevelData::colorsDict.empty()) {
        engine::LogWarning("The level has no colours to draw from; the bubble keeps " + ColorName(fallback));
        return fallback;
    }
    return DrawFrom(LevelData::colorsDict);
}

const ItemKind* creatorBall::GetItemKindByColor(BallColor color) {
    return FindKind(color, BallItemType::Simple);
}

// Keeps a colour that the level uses. Otherwise it draws from the controller's table, and if that
// is empty from the level's; with both empty the colour comes back unchanged.
BallColor creatorBall::LauncherColor(BallColor color) const {
    if (InTable(LevelData::colorsDict, color)) return color;
    if (!mainscript::colorsDict.empty()) return DrawFrom(mainscript::colorsDict);
    return GetRandomColor(color);
}

// Settles the colour first, then the kind, and only then sets the bubble up. Field bubbles resolve
// the two random markers here, while new balls go through LauncherColor instead.
Ball* creatorBall::createBall(glm::vec3 position, BallColor color, bool newball, int row,
                              const ItemKind* kind) {
    if (!newball) {
        if (color == BallColor::random) color = GetRandomColor(color);
        // Comes after the draw above, so a RandomTwo drawn from the level's table is resolved as
        // well. A draw of 3 gives colour number 11.
        if (color == BallColor::RandomTwo) color = static_cast<BallColor>(8 + engine::Random::Int(1, 10));
    } else {
        color = LauncherColor(color);
    }
    const engine::Template* bubbleTemplate = engine::Resources::LoadTemplate(ball);
    if (!bubbleTemplate) {
        engine::LogError("No bubble template at \"" + ball + "\"");
        return nullptr;
    }
    engine::GameObject* object =
        engine::Object::Instantiate(bubbleTemplate, transform()->position(), transform()->rotation());
    // Only x and y come from the caller; the depth is the template's, whatever z was passed.
    object->transform()->SetPosition({position.x, position.y, bubbleTemplate->localPosition().z});
    if (engine::GameObject* parent = Meshes.Get()) object->transform()->SetParent(parent->transform());

    // A Simple kind with a random marker describes no real colour, so it is looked up again with
    // the colour drawn above. Other kinds given by the caller are kept as they are.
    const bool drawnKind = kind && kind->itemType == BallItemType::Simple &&
                           (kind->color == BallColor::random || kind->color == BallColor::RandomTwo);
    if (drawnKind)
        kind = FindKind(color, kind->itemType);
    else if (!kind)
        kind = GetItemKindByColor(color);
    Ball* bubble = object->GetComponent<Ball>();
    // The object already exists at this point, so it has to be destroyed before giving up.
    if (!kind || !bubble) {
        engine::LogError("ItemKind is null, Color: " + ColorName(color));
        engine::Object::Destroy(object);
        return nullptr;
    }
    bubble->itemKind(kind);
    if (kind->itemType == BallItemType::Extra) bubble->SetPower(kind->powerUp);
    // Retagged before the count below, so a Rotation bubble is not among the "Ball" objects
    // counted for its own name.
    if (kind->itemType == BallItemType::Rotation) object->SetTag("centerball");
    bubble->AddPrefab();
    const size_t tagged = engine::GameObject::FindGameObjectsWithTag("Ball").size();
    object->SetName(bubbleTemplate->name() + std::to_string(tagged));
    bubble->SetupBall(newball, row, kind);
    if (kind->itemType == BallItemType::FlyBall) {
        if (const engine::Template* batTemplate = engine::Resources::LoadTemplate(bat))
            engine::Object::Instantiate(batTemplate, object->transform())->SetName("Bat");
    }
    object->transform()->SetLocalScale(glm::vec3(kBallScale));
    return bubble;
}

// Works from computed positions alone: this method neither looks up nor marks a cell.
void creatorBall::createRow(int j) {
    for (int col = 0; col < columns; ++col)
        createBall(CellPosition(j, col), BallColor::random, false, 1);
}

Ball* creatorBall::CreateItem(glm::vec3 position, const ItemKind& kind) {
    return createBall(position, kind.color, false, 1);
}
