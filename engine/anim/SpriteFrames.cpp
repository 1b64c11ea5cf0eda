/*
 * Picks a flip-book frame from the time into the pass and puts it on the renderer.
 */
#include "engine/anim/SpriteFrames.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpriteFrames::SpriteFrames(Ref<SpriteRenderer> renderer, std::vector<std::shared_ptr<Sprite>> frames,
                           float length)
    : renderer_(renderer), frames_(std::move(frames)), length_(length) {}

std::size_t SpriteFrames::FrameAt(float time) const {
    if (frames_.empty() || !(length_ > 0.f)) return 0;
    // With 4 frames over 0.4 s, time 0.1 gives share 1, frame 1; time 0.4 gives share 4, which the
    // next line holds to frame 3.
    const float share = std::clamp(time / length_, 0.f, 1.f) * static_cast<float>(frames_.size());
    return std::min(static_cast<std::size_t>(share), frames_.size() - 1);
}

void SpriteFrames::operator()(float time) const {
    SpriteRenderer* renderer = renderer_.Get();
    if (renderer && !frames_.empty()) renderer->SetSprite(frames_[FrameAt(time)]);
}

}  // namespace engine
