#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// A clip sampler that draws the clip as a flip-book: the frames share the clip's length evenly, and the
// frame for the time into the pass is shown on a sprite renderer. Armatures and clips that are drawn as
// sprite frames use it as their sampler:
//
//     armature->AddAnimation("fly", 0.4f, 0).sample = SpriteFrames(renderer, flyFrames, 0.4f);
//
// A renderer that is gone, or no frames, draws nothing.
class SpriteFrames {
public:
    SpriteFrames(Ref<SpriteRenderer> renderer, std::vector<std::shared_ptr<Sprite>> frames, float length);

    // Shows the frame for `time` seconds into the pass.
    void operator()(float time) const;
    // The frame shown at `time`: time 0 the first, the end of the pass the last.
    std::size_t FrameAt(float time) const;

private:
    Ref<SpriteRenderer> renderer_;
    std::vector<std::shared_ptr<Sprite>> frames_;
    float length_;
};

}  // namespace engine
