#pragma once

#include <span>

namespace engine {
class GameObject;
}

// The object templates of the play scene, by resource path, and their registration.
class Templates {
public:
    // The grid cell: a `Square` with a circle collider on layer "Mesh", tagged "Mesh".
    static constexpr const char* kCell = "Prefabs/Mesh";
    // The bubble; its object name begins with "ball", as the contact rules expect.
    static constexpr const char* kBall = "Prefabs/ball_hd";
    // The bat that rides a FlyBall bubble, with its child "Armature".
    static constexpr const char* kBat = "Prefabs/Bat";
    static constexpr const char* kTargetStar = "Prefabs/TargetStar";
    static constexpr const char* kExplosion = "Particles/explosion";
    static constexpr const char* kBombFlash = "Particles/bombFlash";
    static constexpr const char* kFireOn = "Particles/FireOn";
    static constexpr const char* kBubbleInfoWin = "BubbleInfoWin";
    // Decorations and effects named by the bubble kinds of the settings table.
    static constexpr const char* kPetInBubble = "Prefabs/Items/PetInBubble";
    static constexpr const char* kColorCloud = "Prefabs/Items/ColorCloud";
    static constexpr const char* kExtraMoves = "Particles/ExtraMoves";
    static constexpr const char* kSpirit = "Prefabs/Spirit";
    // --- bats and spirits ---
    // The flash where a spirit bubble releases its spirits, and the burst where a spirit hits.
    static constexpr const char* kSpiriteHitEffect = "Particles/SpiriteHit";
    static constexpr const char* kSpiriteExplosion = "Particles/SpiriteExplosion";

    // The bubble's boost pictures, in the order the bubble indexes them.
    static constexpr const char* kBoostSprites[] = {"Boosts/color", "Boosts/aim",       "Boosts/switch",
                                                    "Boosts/grow",  "Boosts/lightning", "Boosts/magic",
                                                    "Boosts/fire"};

    // Registers every template; call after the engine has booted.
    static void Register();

private:
    struct Entry {
        const char* path;
        const char* name;
        void (*build)(engine::GameObject& root);
    };
    static void Add(std::span<const Entry> entries);
    static void RegisterField();
    static void RegisterEffects();
    // --- bats and spirits ---
    static void RegisterFlyEffects();
    // --- colour effects ---
    // The absorbers' colour flashes and the magic boost's sparkle, at the field controller's paths.
    static void RegisterColorEffects();
};
