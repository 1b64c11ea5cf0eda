// The launcher character "Character": a round critter of a few parts beside the launcher, and its six
// animations, each a move of the parts from one pose to another with its own face.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/GameScene.h"
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/PlayerControl.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kCharacterX = 2.25f;
constexpr float kCharacterY = -3.75f;
constexpr int kBodyOrder = 30;

// The faces, each a pair of eyes and a mouth: calm, straining, cheering and gloomy.
enum class Face { Calm, Effort, Joy, Gloom };
constexpr const char* kEyes[] = {"Character/eyes_open", "Character/eyes_happy", "Character/eyes_sad"};
constexpr const char* kMouths[] = {"Character/mouth_smile", "Character/mouth_open", "Character/mouth_sad"};
constexpr std::array<std::array<int, 2>, 4> kFaceParts = {{{0, 0}, {0, 1}, {1, 1}, {2, 2}}};

// Where the parts are: the body's lean (degrees, to the left is positive), its squash (taller when
// positive), its rise, and the arm's angle from hanging down (clockwise is negative).
struct Pose {
    float lean = 0.f;
    float squash = 0.f;
    float rise = 0.f;
    float arm = 0.f;
};

// An animation: from one pose to the other over its length, or there and back again (a swing).
struct Move {
    const char* name;
    float length;
    int playTimes;
    Pose from;
    Pose to;
    Face face;
    bool swing;
};

constexpr Pose kRest{};
constexpr Pose kRaised{8.f, 0.f, 0.f, -140.f};
constexpr Pose kThrown{-4.f, -0.05f, 0.f, -50.f};
// Lengths: a throw lasts until the recovery, which lasts until the character stands again.
constexpr Move kMoves[] = {
    {"stangby", 2.0f, 0, kRest, {0.f, 0.03f, 0.f, -6.f}, Face::Calm, true},
    {"aim", 0.3f, 1, kRest, kRaised, Face::Effort, false},
    {"huifu", PlayerControl::kRecoverSeconds, 1, kThrown, kRest, Face::Calm, false},
    {"attack-01", PlayerControl::kThrowSeconds, 1, kRaised, kThrown, Face::Effort, false},
    {"happy", 0.8f, 0, {0.f, 0.f, 0.f, -100.f}, {0.f, -0.06f, 0.25f, -170.f}, Face::Joy, true},
    {"sad", 1.0f, 1, kRest, {0.f, -0.1f, -0.05f, 10.f}, Face::Gloom, false},
};

struct Parts {
    Transform* body;
    Transform* shoulder;
    std::array<GameObject*, 3> eyes;
    std::array<GameObject*, 3> mouths;
};

Pose Between(const Pose& a, const Pose& b, float w) {
    return {a.lean + (b.lean - a.lean) * w, a.squash + (b.squash - a.squash) * w, a.rise + (b.rise - a.rise) * w,
            a.arm + (b.arm - a.arm) * w};
}

// How far from the first pose to the second at `fraction` of the pass.
float Weight(const Move& move, float fraction) {
    if (move.swing) return (1.f - std::cos(2.f * std::numbers::pi_v<float> * fraction)) * 0.5f;
    return fraction * fraction * (3.f - 2.f * fraction);
}

void Show(const Parts& parts, const Pose& pose, Face face) {
    parts.body->SetLocalEulerAngles({0.f, 0.f, pose.lean});
    parts.body->SetLocalScale({1.f - pose.squash * 0.5f, 1.f + pose.squash, 1.f});
    parts.body->SetLocalPosition({0.f, pose.rise, 0.f});
    parts.shoulder->SetLocalEulerAngles({0.f, 0.f, pose.arm});
    const auto [eyes, mouth] = kFaceParts[static_cast<size_t>(face)];
    for (int i = 0; i < 3; ++i) {
        parts.eyes[i]->SetActive(i == eyes);
        parts.mouths[i]->SetActive(i == mouth);
    }
}

Parts BuildParts(GameObject& root) {
    GameObject* body = GameObject::Create("Body", root.transform());
    SpriteBuilder::AddSprite(*body, "Character/body", GameSortingLayers::kField, kBodyOrder);
    Parts parts{body->transform(), nullptr, {}, {}};
    for (int i = 0; i < 3; ++i) {
        parts.eyes[i] = SpriteBuilder::SpriteChild(*body, "Eyes", kEyes[i], GameSortingLayers::kField,
                                                   kBodyOrder + 1, 0.f, 0.22f);
        parts.mouths[i] = SpriteBuilder::SpriteChild(*body, "Mouth", kMouths[i], GameSortingLayers::kField,
                                                     kBodyOrder + 1, 0.f, 0.02f);
    }
    GameObject* shoulder = GameObject::Create("Shoulder", body->transform());
    shoulder->transform()->SetLocalPosition({-0.4f, -0.05f, 0.f});
    SpriteBuilder::SpriteChild(*shoulder, "Arm", "Character/arm", GameSortingLayers::kField, kBodyOrder + 2, 0.f,
                               -0.2f);
    parts.shoulder = shoulder->transform();
    return parts;
}

}  // namespace

void GameScene::BuildCharacter() {
    GameObject* character = GameObject::Create("Character");
    character->transform()->SetPosition({kCharacterX, kCharacterY, 0.f});
    const Parts parts = BuildParts(*character);
    auto* armature = character->AddComponent<engine::Armature>();
    for (const Move& move : kMoves) {
        armature->AddAnimation(move.name, move.length, move.playTimes).sample = [parts, move](float time) {
            const float fraction = move.length > 0.f ? std::clamp(time / move.length, 0.f, 1.f) : 1.f;
            Show(parts, Between(move.from, move.to, Weight(move, fraction)), move.face);
        };
    }
    Show(parts, kRest, Face::Calm);
    character->AddComponent<PlayerControl>()->skeleton = armature;
}
