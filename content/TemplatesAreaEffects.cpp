/*
 * Registers the wave and leaf templates under their resource paths. Each builder receives an
 * empty-handed root and hangs plain sprite children on it; none of them adds a component that
 * moves or removes the effect, so that is left to whoever creates it.
 */
#include "content/TemplatesAreaEffects.h"

#include <string>

#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace {

using engine::GameObject;

constexpr int kLeaves = 5;
constexpr float kLeafRise = 0.75f;
constexpr float kLeafLean = 0.3f;
constexpr float kWaveWidth = 11.f;

// The wave: one band of water across the whole row.
void BuildWaterEffect(GameObject& root) {
    GameObject* band =
        SpriteBuilder::SpriteChild(root, "Wave", "Particles/wave", GameSortingLayers::kParticles, 50);
    // Half the width is used as the scale: 11 / 2 = 5.5, which makes a picture 2 units wide span
    // 11. New wave art of another width needs another divisor.
    band->transform()->SetLocalScale({kWaveWidth / 2.f, 1.f, 1.f});
}

// A stem of leaves rising through the rows above the bubble, leaning one way (+1 right, -1 left).
void BuildLeaves(GameObject& root, float lean) {
    // Counting from 1 keeps the root's own position free of leaves. With lean 1 the first leaf
    // sits at (0.3, 0.75) and the fifth at (1.5, 3.75); lean -1 mirrors only x.
    for (int i = 1; i <= kLeaves; ++i) {
        const float step = static_cast<float>(i);
        SpriteBuilder::SpriteChild(root, "Leaf" + std::to_string(i), "Particles/leaf",
                                   GameSortingLayers::kParticles, 50, lean * kLeafLean * step,
                                   kLeafRise * step);
    }
}

void BuildLeafRight(GameObject& root) {
    BuildLeaves(root, 1.f);
}

void BuildLeafLeft(GameObject& root) {
    BuildLeaves(root, -1.f);
}

// The resource path doubles as the template's name.
void Add(const char* path, void (*build)(GameObject&)) {
    engine::Resources::RegisterTemplate(path, engine::Template(path, build));
}

}  // namespace

void TemplatesAreaEffects::Register() {
    Add(kWaterEffect, BuildWaterEffect);
    Add(kLeafEffect, BuildLeafRight);
    Add(kLeafEffect2, BuildLeafLeft);
}
