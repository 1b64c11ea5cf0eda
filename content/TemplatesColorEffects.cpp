// The templates of the colour effects: the flash of a colour absorber taking a colour, one per colour,
// and the sparkle on a bubble the magic boost recolours.
#include <array>

#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/AutoDestroy.h"
#include "play/DelayDestroy.h"
#include "play/mainscript.h"

namespace {

using engine::Color;
using engine::GameObject;

// The absorber keeps its old colour until the flash is over.
constexpr float kFlashSeconds = 0.3f;
// The controller places the flash at this scale on the bubble; the sparks are drawn for it.
constexpr float kPlacedScale = 0.07f;

// BLUE, GREEN, RED, VIOLET, YELLOW.
constexpr std::array<Color, 5> kFlashColours = {
    Color::FromBytes(90, 170, 255), Color::FromBytes(110, 220, 110), Color::FromBytes(255, 90, 90),
    Color::FromBytes(190, 120, 255), Color::FromBytes(255, 220, 80)};

// A ring of sparks of the colour bursting from the absorber.
template <size_t Colour>
void BuildColorFx(GameObject& root) {
    root.AddComponent<DelayDestroy>()->delay = kFlashSeconds;
    GameObject* sparks = GameObject::Create("Sparks", root.transform());
    sparks->transform()->SetLocalScale(glm::vec3(1.0f / kPlacedScale));
    Color fade = kFlashColours[Colour];
    fade.a = 0.0f;
    SpriteBuilder::AddSparks(*sparks, "Particles/spark",
                             {.duration = kFlashSeconds,
                              .loop = false,
                              .rateOverTime = 0.f,
                              .burstCount = 12,
                              .startLifetime = kFlashSeconds,
                              .startSpeed = 1.6f,
                              .startSize = 0.24f,
                              .startColor = kFlashColours[Colour],
                              .endColor = fade});
}

// A short white twinkle where the magic boost changes a bubble.
void BuildChangeColorEffect(GameObject& root) {
    root.AddComponent<AutoDestroy>()->sec = 0.8f;
    SpriteBuilder::AddSparks(root, "Decorations/light",
                             {.duration = 0.4f,
                              .loop = false,
                              .rateOverTime = 0.f,
                              .burstCount = 6,
                              .startLifetime = 0.5f,
                              .startSpeed = 0.9f,
                              .startSize = 0.28f,
                              .startColor = Color::FromBytes(255, 255, 240),
                              .endColor = Color::FromBytes(255, 240, 200, 0)});
}

}  // namespace

void Templates::RegisterColorEffects() {
    const auto& flashes = mainscript::kEffectedColorFx;
    const Entry effects[] = {
        {flashes[0], "ColorFxBlue", BuildColorFx<0>},
        {flashes[1], "ColorFxGreen", BuildColorFx<1>},
        {flashes[2], "ColorFxRed", BuildColorFx<2>},
        {flashes[3], "ColorFxViolet", BuildColorFx<3>},
        {flashes[4], "ColorFxYellow", BuildColorFx<4>},
        {mainscript::kChangeColorEffect, "ChangeColorEffect", BuildChangeColorEffect},
    };
    Add(effects);
}
