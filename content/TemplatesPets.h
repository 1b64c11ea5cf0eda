#pragma once

// The templates of the pets: the rescued pet that drops by parachute, the pet that flies to the
// target icon, and the pet that waits in a bubble.
class TemplatesPets {
public:
    // A `Cub`: its first child "Body" holds the sprite renderers, then "shadow" and "parachute".
    static constexpr const char* kCub = "Prefabs/Cub";
    // The pet that flies from its popped bubble to the target icon.
    static constexpr const char* kFlyingPet = "Prefabs/FlyingPet";
    // A `cub_in_bubble`.
    static constexpr const char* kCubInBubble = "Prefabs/CubInBubble";

    // Registers the templates; call after the engine has booted.
    static void Register();
};
