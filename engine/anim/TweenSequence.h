#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

// A timeline of tweens and callbacks placed at moments of it. The sequence drives the tweens it
// holds; they no longer run on their own. It is built before it starts: a tween is added before it
// has run, with its delay, duration and loops already given, and adding anything after the sequence
// started is refused (with a warning), as is adding a sequence or a tween that is already held.
//
// Tweens placed at the same moment are shown in the order they were added, so a tween added later
// starts from the values that earlier ones left. A callback runs when the sequence passes its moment
// going forward. Loops: restart shows the start values again and replays; yoyo plays backwards;
// incremental loops replay like restart. The ease of a sequence is not used.
class TweenSequence : public Tween {
public:
    TweenSequence();

    // At the end of the sequence.
    bool Append(std::shared_ptr<Tween> tween);
    // At the moment of the tween added last (the start, when none was).
    bool Join(std::shared_ptr<Tween> tween);
    // At the moment `at` seconds.
    bool Insert(float at, std::shared_ptr<Tween> tween);
    // Lengthens the sequence by `seconds` of nothing.
    bool AppendInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float at, std::function<void()> callback);

    bool Animates(const void* targetKey) const override;

protected:
    void Render(float from, float to) override;
    void ShowStart() override;
    void Ended(bool quietly) override;

private:
    struct Item {
        std::shared_ptr<Tween> tween;    // a tween, or
        std::function<void()> callback;  // a callback
        float start;
        float span;
    };

    bool Open(const char* what) const;
    bool Place(float at, std::shared_ptr<Tween> tween);
    bool PlaceCallback(float at, std::function<void()> callback);
    // The position of the play head inside cycle `cycle` at the moment `local` of the cycles.
    float HeadAt(float local, int cycle) const;
    bool Backwards(int cycle) const { return loopType == TweenLoop::Yoyo && cycle % 2 == 1; }
    // Moves the play head inside one cycle, showing every item it passes over or lands on.
    void MoveHead(float from, float to);
    // Shows one item for the head moving from `from` to `to`; false when the sequence ended meanwhile.
    bool Visit(Item& item, float from, float to);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
};

}  // namespace engine
