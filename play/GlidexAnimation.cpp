/*
 * Turns a step's settings into one engine tween. Start and Begin lead to Reload, which copies the
 * fields into tt and then lets Run build the tween from that table, so FillTable has to come
 * first. Run splits the kind into a channel and a way, works out the end value from where the
 * object is now, and hands over to nextAnimation on completion.
 */
#include "play/GlidexAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kDegreesPerTurn = 360.f;
// The kinds come in fives, one five per channel: add, by, from, to, update.
constexpr int kWaysPerChannel = 5;
// The order of both enums is part of the decoding in Run, which casts plain numbers to them.
enum class Way { Add, By, From, To, Update };
enum class Channel { Position, Rotation, Scale };

glm::vec3 Read(const engine::Transform& own, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return own.localPosition();
        case Channel::Rotation:
            return own.localEulerAngles();
        case Channel::Scale:
            break;
    }
    return own.localScale();
}

void Write(engine::Transform& own, Channel channel, const glm::vec3& value) {
    if (channel == Channel::Position) {
        own.SetLocalPosition(value);
    } else if (channel == Channel::Rotation) {
        own.SetLocalEulerAngles(value);
    } else {
        own.SetLocalScale(value);
    }
}

engine::TweenHandle TweenTo(engine::Transform& own, Channel channel, const glm::vec3& end, float seconds) {
    if (channel == Channel::Position) return engine::Tweens::LocalMove(&own, end, seconds);
    if (channel == Channel::Rotation) return engine::Tweens::LocalRotate(&own, end, seconds);
    return engine::Tweens::Scale(&own, end, seconds);
}

// Where a move "by" an amount ends: rotations count whole turns, scales multiply.
glm::vec3 MovedBy(Channel channel, const glm::vec3& now, const glm::vec3& amount) {
    // An amount of 0.25 adds 90 degrees; for scales, an amount of 1.5 takes 2 to 3.
    if (channel == Channel::Rotation) return now + amount * kDegreesPerTurn;
    if (channel == Channel::Scale) return now * amount;
    return now + amount;
}

}  // namespace

void GlidexAnimation::Start() {
    Reload();
}

void GlidexAnimation::Begin() {
    if (enabled()) {
        Reload();
    } else {
        // Enabling leads to Start, which runs the step; a Reload here as well would start a second
        // tween.
        SetEnabled(true);
    }
}

void GlidexAnimation::Reload() {
    FillTable();
    Run();
}

void GlidexAnimation::StartNext() {
    if (GlidexAnimation* next = nextAnimation.Get()) next->Begin();
}

void GlidexAnimation::FillTable() {
    tt = {{"x", x},
          {"y", y},
          {"z", z},
          {"time", time},
          {"delay", delay},
          {"easetype", static_cast<float>(easetype)},
          {"looptype", static_cast<float>(looptype)}};
}

void GlidexAnimation::Run() {
    engine::Transform& own = *transform();
    const auto kind = static_cast<int>(animation);
    // Kind 7, for example, gives 7 / 5 = 1, Rotation, and 7 % 5 = 2, From.
    const auto channel = static_cast<Channel>(kind / kWaysPerChannel);
    const auto way = static_cast<Way>(kind % kWaysPerChannel);
    const glm::vec3 amount(tt["x"], tt["y"], tt["z"]);
    const glm::vec3 now = Read(own, channel);
    // To and Update both keep this end, the amount itself.
    glm::vec3 end = amount;
    if (way == Way::Add) {
        end = now + amount;
    } else if (way == Way::By) {
        end = MovedBy(channel, now, amount);
    } else if (way == Way::From) {
        // From runs backwards: the object jumps to the amount at once, before any delay, and moves
        // back to the value read above.
        Write(own, channel, amount);
        end = now;
    }
    engine::TweenHandle tween = TweenTo(own, channel, end, tt["time"]);
    tween.SetEase(static_cast<engine::Ease>(tt["easetype"])).SetDelay(tt["delay"]);
    const auto loops = static_cast<LoopType>(tt["looptype"]);
    if (loops != LoopType::none)
        tween.SetLoops(-1, loops == LoopType::pingPong ? engine::TweenLoop::Yoyo : engine::TweenLoop::Restart);
    // The tween may outlast this component, so the callback holds a Ref and does nothing once it
    // is empty.
    tween.OnComplete([self = engine::Ref<GlidexAnimation>(this)] {
        if (GlidexAnimation* step = self.Get()) step->StartNext();
    });
}
