#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

// The game's one sound-effect player: every effect clip as a named field, one audio source on its own
// object on which every effect plays as a one-shot, and the mixer whose "soundVolume" the sound switch
// sets. The first registry lives for the whole run, across scene loads; a later one destroys its own
// object and never plays. The clips come with the template "SoundBase"; the registry owns none of them.
class SoundBase : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using ClipList = std::vector<Clip>;

    // The one live registry.
    static inline engine::Ref<SoundBase> Instance;

    // The effects mixer; its exposed parameter "soundVolume" is 1 with sound on and -80 with it off.
    std::shared_ptr<engine::AudioMixer> mixer;

    // The effect clips, by the names the game's code plays them by.
    Clip click;
    ClipList powerup_click;
    Clip powerup_fill;
    ClipList combo;
    ClipList swish;
    Clip switchBall;
    Clip bug;
    Clip bugDissapier;
    Clip pops;
    Clip boiling;
    Clip hit0;
    ClipList hit;
    Clip kreakWheel;
    Clip spark;
    Clip winSound;
    Clip gameOver;
    Clip scoringStar;
    Clip scoring;
    Clip alert;
    Clip aplauds;
    Clip OutOfMoves;
    Clip Boom;
    Clip black_hole;
    Clip coins;
    Clip lightning;
    ClipList baby;
    ClipList character;
    Clip bubble_cannon;
    Clip leaf;
    Clip wave;
    Clip buyLife;
    Clip getStar;
    Clip colorBoost;
    Clip magicBoost;
    Clip fireBoost;
    Clip extraMove;
    Clip cloud;
    Clip ice;
    Clip dragon;
    Clip spiriteHitted;
    Clip spiriteExplosion;
    Clip getCoin;
    Clip newLevel;
    Clip emptyBall;
    Clip recycle;
    Clip stone;
    Clip ballStop;
    Clip elfExplosion;

    // The audio source on the registry's own object, found when the registry is created.
    engine::Ref<engine::AudioSource> audioSource;
    // The clips that the rate-limited play has started and not yet released, oldest first. A missing
    // clip is kept as a null entry.
    std::vector<Clip> clipsPlaying;

    // Plays `clip` once as a one-shot on the registry's source; overlapping plays overlap.
    void PlaySound(Clip clip);
    // Plays one entry of a list (at least one entry), drawn uniformly, on the source of `Instance`.
    void PlaySoundsRandom(const ClipList& clip);
    // Plays `clip` unless it was started by this play less than 0.01 s of game time ago (then the call
    // is dropped): a burst of bubbles that land in the pot in one frame makes one sound.
    void PlayLimitSound(Clip clip);

    // The same plays on the live registry, for the game's code: with no registry (a scene tried without
    // one) nothing plays. A list entry that does not exist is an asset fault: logged, and nothing plays.
    static void Play(Clip SoundBase::*clip);
    static void Play(ClipList SoundBase::*list, std::size_t index);
    static void PlayRandom(ClipList SoundBase::*list);
    static void PlayLimited(Clip SoundBase::*clip);

    // The clip fields and the lists by the names of their sound files; a list's entries are numbered
    // from 1 ("combo1" ... "combo5").
    struct NamedClip {
        const char* name;
        Clip SoundBase::*field;
    };
    struct NamedList {
        const char* name;
        ClipList SoundBase::*field;
        int entries;
    };
    static std::span<const NamedClip> NamedClips();
    static std::span<const NamedList> NamedLists();

    // How long a clip started by the rate-limited play blocks the next one, in seconds of game time.
    static constexpr float kLimitSeconds = 0.01f;

protected:
    void Awake() override;

private:
    engine::Routine WaitForCompleteSound(Clip clip);

    static inline engine::StaticReset reset_{[] { Instance = nullptr; }};
};
