/*
 * Advances a playback by given amounts and checks which events, pass ends and final end it
 * reports, and in what order. Describe turns the reported steps into short text, so a case can
 * list one expected string per advance. The remaining tests check the normalized time at rest and
 * clips of length zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayback.h"

namespace engine {
namespace {

using Kind = AnimationPlayback::Step::Kind;

// What a playback reported, as text: "e0" for event 0, "|" for a pass end, "end".
std::string Describe(const std::vector<AnimationPlayback::Step>& steps) {
    std::string text;
    for (const auto& step : steps) {
        if (!text.empty()) text += ' ';
        if (step.kind == Kind::Event) text += "e" + std::to_string(step.event);
        if (step.kind == Kind::PassEnd) text += "|";
        if (step.kind == Kind::End) text += "end";
    }
    return text;
}

TEST(AnimationPlayback, FiresEventsAsTheTimeCrossesThem) {
    const std::vector<float> times = {0.f, 0.5f, 1.f};
    struct Case {
        const char* name;
        int passes;
        std::vector<float> advances;
        std::vector<std::string> expected;
    };
    // Each advance reports what lies between the old time and the new one, including an event at
    // time 0 on the first. The last pass reports "end" in place of "|". Zero passes means endless:
    // after 1 s the pass end is reported, but e0 of the next pass waits for the next advance.
    const Case cases[] = {
        {"once, frame by frame", 1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"e0", "e1", "", "e2 end", ""}},
        {"once, in one long frame", 1, {5.f}, {"e0 e1 e2 end"}},
        {"twice", 2, {0.75f, 1.25f}, {"e0 e1", "e2 | e0 e1 e2 end"}},
        {"for ever", 0, {1.f, 0.5f, 2.f}, {"e0 e1 e2 |", "e0 e1", "e2 | e0 e1 e2 | e0 e1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationPlayback playback;
        playback.Start(1.f, c.passes);
        for (std::size_t i = 0; i < c.advances.size(); ++i) {
            EXPECT_EQ(Describe(playback.Advance(c.advances[i], times)), c.expected[i]) << "advance " << i;
        }
    }
}

TEST(AnimationPlayback, EndsAfterLengthTimesPasses) {
    AnimationPlayback playback;
    playback.Start(0.4f, 3);
    // Three passes of 0.4 s take 1.2 s. At 1.1 s two are complete and 0.3 / 0.4 = 0.75 of the
    // third has passed, which gives 2.75.
    playback.Advance(1.1f, {});
    EXPECT_TRUE(playback.playing());
    EXPECT_EQ(playback.completedPasses(), 2);
    EXPECT_NEAR(playback.normalizedTime(), 2.75f, 1e-5f);
    EXPECT_EQ(Describe(playback.Advance(0.1f, {})), "end");
    EXPECT_FALSE(playback.playing());
    EXPECT_FLOAT_EQ(playback.normalizedTime(), 3.f);
    EXPECT_FLOAT_EQ(playback.time(), 0.4f) << "the time rests at the end";
}

TEST(AnimationPlayback, ClipOfNoLengthNeverHangs) {
    AnimationPlayback once;
    once.Start(0.f, 3);
    EXPECT_EQ(Describe(once.Advance(0.f, std::vector<float>{0.f})), "e0 | e0 | e0 end");
    AnimationPlayback endless;
    endless.Start(0.f, 0);
    // An endless clip of no length could loop for ever inside one call, so an advance reports one
    // pass and returns.
    EXPECT_EQ(Describe(endless.Advance(1.f, {})), "|");
    EXPECT_TRUE(endless.playing());
}

}  // namespace
}  // namespace engine
