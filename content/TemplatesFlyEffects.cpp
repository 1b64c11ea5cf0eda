// The templates of the spirits' effects: the flash where a spirit bubble releases its spirits and the
// burst where a spirit hits.
#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "field/AutoDestroy.h"

namespace {

using engine::GameObject;

// A soft green flash; the field controller removes it after 2 s.
void BuildSpiriteHit(GameObject& root) {
    SpriteBuilder::AddSparks(root, "Decorations/light",
                             {.duration = 0.8f,
                              .loop = false,
                              .rateOverTime = 0.f,
                              .burstCount = 10,
                              .startLifetime = 0.8f,
                              .startSpeed = 1.0f,
                              .startSize = 0.3f,
                              .startColor = engine::Color::FromBytes(200, 255, 200),
                              .endColor = engine::Color::FromBytes(120, 255, 160, 0)});
}

// A bright burst that removes itself once its sparks have faded.
void BuildSpiriteExplosion(GameObject& root) {
    root.AddComponent<AutoDestroy>()->sec = 1.f;
    SpriteBuilder::AddSparks(root, "Particles/spark",
                             {.duration = 0.5f,
                              .loop = false,
                              .rateOverTime = 0.f,
                              .burstCount = 20,
                              .startLifetime = 0.5f,
                              .startSpeed = 3.0f,
                              .startSize = 0.25f,
                              .startColor = engine::Color::FromBytes(220, 255, 230),
                              .endColor = engine::Color::FromBytes(90, 230, 140, 0)});
}

}  // namespace

void Templates::RegisterFlyEffects() {
    const Entry effects[] = {
        {kSpiriteHitEffect, "SpiriteHit", BuildSpiriteHit},
        {kSpiriteExplosion, "SpiriteExplosion", BuildSpiriteExplosion},
    };
    Add(effects);
}
