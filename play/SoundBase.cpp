/*
 * Plays effects on one audio source through a single live registry, Instance. The static functions
 * take a pointer to a clip or list field, resolve it on that registry and hand it to the instance
 * methods. The rate-limited play records each started clip in clipsPlaying, and a routine per clip
 * releases it after kLimitSeconds. Two constant tables pair the clip and list fields with their
 * names.
 */
#include "play/SoundBase.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"

namespace {

// A clip field without a row here is missing from what NamedClips returns.
constexpr SoundBase::NamedClip kClips[] = {
    {"click", &SoundBase::click},
    {"powerup_fill", &SoundBase::powerup_fill},
    {"switchBall", &SoundBase::switchBall},
    {"bug", &SoundBase::bug},
    {"bugDissapier", &SoundBase::bugDissapier},
    {"pops", &SoundBase::pops},
    {"boiling", &SoundBase::boiling},
    {"hit0", &SoundBase::hit0},
    {"kreakWheel", &SoundBase::kreakWheel},
    {"spark", &SoundBase::spark},
    {"winSound", &SoundBase::winSound},
    {"gameOver", &SoundBase::gameOver},
    {"scoringStar", &SoundBase::scoringStar},
    {"scoring", &SoundBase::scoring},
    {"alert", &SoundBase::alert},
    {"aplauds", &SoundBase::aplauds},
    {"OutOfMoves", &SoundBase::OutOfMoves},
    {"Boom", &SoundBase::Boom},
    {"black_hole", &SoundBase::black_hole},
    {"coins", &SoundBase::coins},
    {"lightning", &SoundBase::lightning},
    {"bubble_cannon", &SoundBase::bubble_cannon},
    {"leaf", &SoundBase::leaf},
    {"wave", &SoundBase::wave},
    {"buyLife", &SoundBase::buyLife},
    {"getStar", &SoundBase::getStar},
    {"colorBoost", &SoundBase::colorBoost},
    {"magicBoost", &SoundBase::magicBoost},
    {"fireBoost", &SoundBase::fireBoost},
    {"extraMove", &SoundBase::extraMove},
    {"cloud", &SoundBase::cloud},
    {"ice", &SoundBase::ice},
    {"dragon", &SoundBase::dragon},
    {"spiriteHitted", &SoundBase::spiriteHitted},
    {"spiriteExplosion", &SoundBase::spiriteExplosion},
    {"getCoin", &SoundBase::getCoin},
    {"newLevel", &SoundBase::newLevel},
    {"emptyBall", &SoundBase::emptyBall},
    {"recycle", &SoundBase::recycle},
    {"stone", &SoundBase::stone},
    {"ballStop", &SoundBase::ballStop},
    {"elfExplosion", &SoundBase::elfExplosion},
};

// The number tells how many named sounds belong to the list. Play does not consult it but tests
// the list's actual size.
constexpr SoundBase::NamedList kLists[] = {
    {"powerup_click", &SoundBase::powerup_click, 3},
    {"combo", &SoundBase::combo, 5},
    {"swish", &SoundBase::swish, 2},
    {"hit", &SoundBase::hit, 3},
    {"baby", &SoundBase::baby, 2},
    {"character", &SoundBase::character, 2},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run.
std::span<const SoundBase::NamedClip> SoundBase::NamedClips() {
    return kClips;
}

std::span<const SoundBase::NamedList> SoundBase::NamedLists() {
    return kLists;
}

void SoundBase::Awake() {
    if (!Instance) {
        Instance = this;
        // Only the live registry is kept: an object on its way out would not be anyway.
        DontDestroyOnLoad(gameObject());
    } else if (Instance.Get() != this) {
        Destroy(gameObject());
    }
    // Destroy does not leave the method, so a duplicate gets its source as well, though Instance
    // never points to it.
    audioSource = GetComponent<engine::AudioSource>();
}

// Needs the source that Awake looks up, as the reference is used without a test.
void SoundBase::PlaySound(Clip clip) {
    audioSource->PlayOneShot(std::move(clip), 1.0f);
}

void SoundBase::PlaySoundsRandom(const ClipList& clip) {
    // An empty list has no index to draw, so it is logged and left before the draw.
    if (clip.empty()) {
        engine::LogError(ToString() + ": a random play from an empty list of clips");
        return;
    }
    Instance->PlaySound(clip[engine::Random::Index(clip.size())]);
}

void SoundBase::PlayLimitSound(Clip clip) {
    // Clips are compared by pointer, so two missing clips count as the same one. When five bubbles
    // ask for one clip in a frame, the first call plays and the other four end here.
    if (std::find(clipsPlaying.begin(), clipsPlaying.end(), clip) != clipsPlaying.end()) return;
    // Recorded before anything else happens, so that the next call in the same frame already finds
    // it.
    clipsPlaying.push_back(clip);
    PlaySound(clip);
    // The clip is moved only in this last use; the lines above still need it.
    StartRoutine(WaitForCompleteSound(std::move(clip)));
}

engine::Routine SoundBase::WaitForCompleteSound(Clip clip) {
    co_await engine::WaitSeconds(kLimitSeconds);
    // Every release waits as long, so the oldest entry is the one this play added; a missing clip
    // releases the oldest missing entry.
    const auto released =
        clip ? clipsPlaying.begin() : std::find(clipsPlaying.begin(), clipsPlaying.end(), nullptr);
    // Erasing at end() would be undefined behaviour, so a search that finds nothing leaves the
    // list alone.
    if (released != clipsPlaying.end()) clipsPlaying.erase(released);
}

void SoundBase::Play(Clip SoundBase::*clip) {
    if (SoundBase* sound = Instance.Get()) sound->PlaySound(sound->*clip);
}

void SoundBase::Play(ClipList SoundBase::*list, std::size_t index) {
    SoundBase* sound = Instance.Get();
    if (!sound) return;
    const ClipList& clips = sound->*list;
    // The index counts from 0 while the sound names count from 1, so index 5 in a list of five is
    // already out of range and is logged.
    if (index < clips.size()) {
        sound->PlaySound(clips[index]);
    } else {
        engine::LogError(sound->ToString() + ": no clip " + std::to_string(index) + " in a list of " +
                         std::to_string(clips.size()));
    }
}

void SoundBase::PlayRandom(ClipList SoundBase::*list) {
    if (SoundBase* sound = Instance.Get()) sound->PlaySoundsRandom(sound->*list);
}

void SoundBase::PlayLimited(Clip SoundBase::*clip) {
    if (SoundBase* sound = Instance.Get()) sound->PlayLimitSound(sound->*clip);
}
