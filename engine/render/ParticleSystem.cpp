/*
 * Simulates short-lived particles and draws them as one batch of coloured squares. Each Update
 * ages and moves the living ones, then emits new ones cycle by cycle while emission is on. Draw
 * turns the particles' local positions into world squares, textured with the sprite or with a dot
 * built on first use. Stop ends emission only: Update keeps ageing what is left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kShortestCycle = 1e-3f;  // seconds; keeps a zero duration from cycling forever

std::shared_ptr<Texture2D> g_dot;
StaticReset g_reset([] { g_dot.reset(); });

// A white disc whose alpha falls off towards its rim: the picture of particles without a sprite.
const Texture2D& Dot() {
    if (g_dot) return *g_dot;
    constexpr int kSide = 32;
    g_dot = std::make_shared<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2.f - 1.f;
            // Doubling the falloff and capping it at 1 keeps the inner half of the radius solid;
            // at 0.75 of the radius alpha is 0.25 * 2 = 0.5.
            const float alpha = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            g_dot->SetPixel(x, y, Color(1.f, 1.f, 1.f, std::min(alpha * 2.f, 1.f)));
        }
    }
    g_dot->name = "particle dot";
    return *g_dot;
}

}  // namespace

// Seeding from the instance id means that the same id repeats the same directions.
ParticleSystem::ParticleSystem() : random_(static_cast<std::uint32_t>(GetInstanceID()) + 1u) {}

void ParticleSystem::Start() {
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // A system that does not loop still counts as playing while its last particles live, so Play
    // does nothing until they are gone; after Stop it restarts at once.
    if (playing_) return;
    playing_ = emitting_ = burstDue_ = true;
    cycleTime_ = 0.f;
    emissionDebt_ = 0.f;
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = burstDue_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Update() {
    Advance(Time::deltaTime());
}

void ParticleSystem::Advance(float seconds) {
    // Ageing comes first, so the dead free their places under maxParticles before emission, and
    // new particles are first drawn at age 0, at the object's position.
    AgeParticles(seconds);
    if (emitting_) EmitOverCycles(seconds);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitOverCycles(float seconds) {
    const float duration = std::max(settings_.duration, kShortestCycle);
    // A long frame is split where a cycle ends. With a duration of 1, a cycle time of 0.9 and a
    // frame of 0.3, it emits for 0.1, starts a new cycle with its burst, then emits for 0.2.
    for (float left = seconds; emitting_;) {
        if (burstDue_) Emit(settings_.burstCount);
        burstDue_ = false;
        const float step = std::min(left, duration - cycleTime_);
        emissionDebt_ += std::max(settings_.rateOverTime, 0.f) * step;
        // Only whole particles go out: a debt of 2.5 emits 2 and carries 0.5. Those refused by
        // maxParticles are lost, not owed.
        const float whole = std::floor(emissionDebt_);
        emissionDebt_ -= whole;
        Emit(static_cast<int>(whole));
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ < duration) break;
        cycleTime_ = 0.f;
        burstDue_ = settings_.loop;
        // Without looping this ends the loop, and the rest of the frame emits nothing.
        emitting_ = settings_.loop;
    }
}

void ParticleSystem::Emit(int count) {
    // This also keeps Draw from dividing an age by a zero lifetime.
    if (!(settings_.startLifetime > 0.f)) return;  // it would be gone before it is drawn
    std::uniform_real_distribution<float> angle(0.f, kTwoPi);
    const std::size_t capacity = static_cast<std::size_t>(std::max(settings_.maxParticles, 0));
    for (int i = 0; i < count && particles_.size() < capacity; ++i) {
        const float a = angle(random_);
        Particle particle;
        particle.velocity = glm::vec3(std::cos(a), std::sin(a), 0.f) * settings_.startSpeed;
        particle.lifetime = settings_.startLifetime;
        particle.size = settings_.startSize;
        particles_.push_back(particle);
    }
}

void ParticleSystem::AgeParticles(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    // Survivors have an age below their lifetime, so the colour blend in Draw stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

SpriteSource ParticleSystem::Picture() const {
    if (sprite_) return sprite_->source();
    return {&Dot(), {0.f, 0.f}, {1.f, 1.f}};
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles_.empty()) return;
    const Transform& placement = *transform();
    const glm::vec3 scale = glm::abs(placement.lossyScale());
    // The larger scale applies to both sides, so particles stay square under uneven scaling: size
    // 0.2 at scale (2, 3) gives a half side of 0.3.
    const float grow = std::max(scale.x, scale.y);
    const SpriteSource source = Picture();
    const glm::vec2 uv0 = source.uvTopLeft, uv1 = source.uvBottomRight;
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : particles_) {
        const glm::vec3 centre = placement.TransformPoint(particle.position);
        const float half = particle.size * grow * 0.5f;
        const Color color =
            Color::Lerp(settings_.startColor, settings_.endColor, particle.age / particle.lifetime);
        // Corners run clockwise from the top left and are offset along world axes, so the squares
        // do not turn with the object. The second particle starts at 4 and uses 4, 5, 6 and 4, 6,
        // 7.
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({centre + glm::vec3(-half, half, 0.f), color, uv0});
        vertices_.push_back({centre + glm::vec3(half, half, 0.f), color, {uv1.x, uv0.y}});
        vertices_.push_back({centre + glm::vec3(half, -half, 0.f), color, uv1});
        vertices_.push_back({centre + glm::vec3(-half, -half, 0.f), color, {uv0.x, uv1.y}});
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The whole batch sorts by the object's position, wherever its particles have drifted.
    list.AddTriangles(SortKeyAt(list, placement.position()), source.texture, vertices_, indices_);
}

}  // namespace engine
