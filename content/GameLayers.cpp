#include "content/GameLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {

void NameLayers() {
    using engine::LayerMask;
    LayerMask::SetLayerName(GameLayers::kBall, "Ball");
    LayerMask::SetLayerName(GameLayers::kMesh, "Mesh");
    LayerMask::SetLayerName(GameLayers::kBorder, "Border");
    LayerMask::SetLayerName(GameLayers::kLineBorder, "LineBorder");
    LayerMask::SetLayerName(GameLayers::kFalling, "FallingBall");
    LayerMask::SetLayerName(GameLayers::kRemoving, "RemoveBorder");
    LayerMask::SetLayerName(GameLayers::kNewBall, "NewBall");
}

void IgnoreAll(int layer) {
    for (int other = 0; other < engine::LayerMask::kLayerCount; ++other) {
        engine::Physics2D::IgnoreLayerCollision(layer, other);
    }
}

// The shot reports its contacts with placed bubbles, cells and every border; placed bubbles and
// cells never move, so they need no contacts among themselves; falling bubbles and the removing
// lines touch nothing (the lines are found by overlap queries, which ignore this matrix).
void SetCollisionMatrix() {
    using engine::Physics2D;
    IgnoreAll(GameLayers::kFalling);
    IgnoreAll(GameLayers::kRemoving);
    Physics2D::IgnoreLayerCollision(GameLayers::kBall, GameLayers::kBall);
    Physics2D::IgnoreLayerCollision(GameLayers::kBall, GameLayers::kMesh);
    Physics2D::IgnoreLayerCollision(GameLayers::kMesh, GameLayers::kMesh);
    Physics2D::IgnoreLayerCollision(GameLayers::kNewBall, GameLayers::kNewBall);
    for (int border : {GameLayers::kBorder, GameLayers::kLineBorder}) {
        Physics2D::IgnoreLayerCollision(border, GameLayers::kBall);
        Physics2D::IgnoreLayerCollision(border, GameLayers::kMesh);
        Physics2D::IgnoreLayerCollision(border, GameLayers::kBorder);
        Physics2D::IgnoreLayerCollision(border, GameLayers::kLineBorder);
    }
}

}  // namespace

void GameLayers::Register() {
    NameLayers();
    SetCollisionMatrix();
}
