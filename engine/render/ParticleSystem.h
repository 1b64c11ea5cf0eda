#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A small effect emitter: it sends out sprites from its object's position in random directions of the
// drawing plane, each living for a while and fading from a start colour to an end colour. Particles
// move in the object's space, so they follow the object and its scale.
//
// Emission runs in cycles of `duration` seconds: a burst at the start of each cycle, then a steady
// rate. A looping system cycles until stopped; one that does not loop stops emitting after one cycle
// and stops playing when its last particle has died.
class ParticleSystem : public Renderer {
public:
    // Changes apply to particles emitted from then on (colours to living ones too).
    struct Settings {
        float duration = 1.f;
        bool loop = true;
        bool playOnAwake = true;
        float rateOverTime = 10.f;  // particles per second
        int burstCount = 0;         // particles at the start of each cycle
        int maxParticles = 100;     // no more are emitted while this many live
        float startLifetime = 1.f;  // seconds
        float startSpeed = 1.f;     // world units per second
        float startSize = 0.2f;     // side of a particle's square, world units
        Color startColor = Color::white();
        Color endColor = Color(1.f, 1.f, 1.f, 0.f);
    };

    ParticleSystem();

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    // The picture of each particle; none draws a soft round dot.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    // Starts emitting (from the next frame, so a fresh system can be set up first); a system that was
    // not playing starts again from the beginning of a cycle, its living particles staying. Playing on
    // does nothing.
    void Play();
    // Stops emitting; the living particles finish their lives.
    void Stop();
    // Removes every living particle.
    void Clear();

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    void Draw(DrawList& list) override;

protected:
    // Plays when `playOnAwake` is set: at its first frame, so that the code creating it sets it up first.
    void Start() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position{0.f};
        glm::vec3 velocity{0.f};
        float age = 0.f;
        float lifetime = 1.f;
        float size = 0.2f;
    };

    void Advance(float seconds);
    void EmitOverCycles(float seconds);
    void Emit(int count);
    void AgeParticles(float seconds);
    SpriteSource Picture() const;

    Settings settings_;
    std::shared_ptr<Sprite> sprite_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;  // the cycle's burst goes out in the next step, with the settings of then
    float cycleTime_ = 0.f;
    float emissionDebt_ = 0.f;  // particles owed to the rate, carried between frames
    std::vector<Particle> particles_;
    // Its own generator, so effects never shift the game's random sequence.
    std::minstd_rand random_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
