#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and records every play, for headless runs and tests. A voice plays for its clip's
// length (divided by the pitch) on the backend's clock, or for ever when it loops.
class SilentAudioBackend : public AudioBackend {
public:
    struct Record {
        std::string clip;
        std::string source;
        float volume;  // the effective gain at the start of the play
        double time;
        bool loop;
        bool oneShot;
        Voice voice;  // for GainOf and IsPlaying
    };

    Voice Play(const PlayRequest& request) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetGain(Voice voice, float gain) override;
    void Advance(double now) override;

    const std::vector<Record>& records() const { return records_; }
    // How many plays of the clip named so were recorded.
    int Count(std::string_view clip) const;
    // The current gain of a voice that still plays (0 for an ended voice).
    float GainOf(Voice voice) const;
    double now() const { return now_; }
    // Forgets the records; voices that play go on.
    void ClearRecords() { records_.clear(); }

private:
    struct Playing {
        double end;  // infinity for a loop
        float gain;
    };

    std::vector<Record> records_;
    std::unordered_map<Voice, Playing> playing_;
    Voice lastVoice_ = kNoVoice;
    double now_ = 0.0;
};

}  // namespace engine
