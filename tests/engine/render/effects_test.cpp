/*
 * Draws lines and particle dots in front of the fixture's camera and checks the pixels along with
 * the components' own counts. Each fixture class adds a helper that puts one configured component
 * on a new object; the test then steps frames or seconds and samples world positions. The
 * background is black, so a black sample means that nothing was drawn there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderSceneTest.h"

namespace engine {
namespace {

class LineTest : public RenderSceneTest {
protected:
    LineRenderer* Line(std::vector<glm::vec3> points, float width, Color color) {
        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        line->SetPositions(points);
        line->SetWidth(width);
        line->SetColor(color);
        return line;
    }
};

TEST_F(LineTest, DrawsABandOfItsWidthThroughThePointsWithMitredCorners) {
    Line({{-5.f, -3.f, 0.f}, {0.f, -3.f, 0.f}, {0.f, 3.f, 0.f}}, 1.f, Color::green());
    struct Probe {
        float x, y;
        bool drawn;
    };
    // Half the width is 0.5, so the first leg at y = −3 fills y −3.5 to −2.5: −2.6 is inside and
    // −2.4 is out. The mitre carries both outer edges on to (0.5, −3.5), which takes in (0.4,
    // −3.4).
    const Probe probes[] = {
        {-2.5f, -3.f, true},   {-2.5f, -2.6f, true}, {-2.5f, -2.4f, false},  // along the first leg
        {0.f, 0.f, true},      {0.4f, 0.f, true},    {0.6f, 0.f, false},     // along the second leg
        {0.4f, -3.4f, true},                                                 // the outer corner is filled
        {-0.8f, -2.2f, false},                                               // the inner corner is not
        {-5.5f, -3.f, false},  {0.f, 3.5f, false},                           // no caps past the ends
    };
    StepFrames(1);
    const auto frame = FrameCapture::Read();
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        ExpectColorNear(Pixel(frame, camera->WorldToScreenPoint({p.x, p.y, 0.f})),
                        p.drawn ? Color::green() : Color::black());
    }
}

TEST_F(LineTest, PositionsGrowFromTheLastPointAndOnePointDrawsNothing) {
    LineRenderer* line = Line({{-5.f, 0.f, 0.f}}, 1.f, Color::red());
    ExpectColorNear(At(-5.f, 0.f), Color::black());
    // Growing repeats the last point, so the x positions become −5, −5, −5 and, after the next
    // call, −5, −5, 5. The first leg then has no length and must not keep the second from being
    // drawn.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(-5.f, 0.f, 0.f));
    line->SetPosition(2, {5.f, 0.f, 0.f});
    line->SetPosition(7, {9.f, 9.f, 0.f});  // outside: ignored
    EXPECT_EQ(line->positionCount(), 3);
    ExpectColorNear(At(0.f, 0.f), Color::red());
}

// A particle system at the origin whose particles stand still (speed 0) as 2-unit dots.
class ParticleTest : public RenderSceneTest {
protected:
    ParticleSystem* Particles(const ParticleSystem::Settings& settings) {
        auto* system = GameObject::Create("effect")->AddComponent<ParticleSystem>();
        // Copied in after AddComponent has returned, so playOnAwake and the burst only follow
        // these values if the system reads them later than that. The copy also leaves the caller
        // free to change its settings for another system.
        system->settings() = settings;
        return system;
    }

    // With no rate, particles come from bursts alone unless a test sets one. Equal start and end
    // colours make a sample independent of a particle's age. Lifetime, duration, loop and
    // playOnAwake keep their defaults.
    static ParticleSystem::Settings Still() {
        ParticleSystem::Settings settings;
        settings.startSpeed = 0.f;
        settings.startSize = 2.f;
        settings.rateOverTime = 0.f;
        settings.startColor = settings.endColor = Color::red();
        return settings;
    }
};

TEST_F(ParticleTest, ABurstPlaysOnAwakeLivesItsLifetimeAndEnds) {
    ParticleSystem::Settings settings = Still();
    settings.burstCount = 12;
    settings.loop = false;
    ParticleSystem* system = Particles(settings);
    StepFrames(1);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 12);
    ExpectColorNear(At(0.f, 0.f), Color::red());
    // Longer than the default lifetime, so the whole burst has died, and without looping no other
    // follows.
    StepSeconds(1.1f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    ExpectColorNear(At(0.f, 0.f), Color::black());
}

TEST_F(ParticleTest, EmitsAtItsRateUpToItsMaximum) {
    ParticleSystem::Settings settings = Still();
    settings.rateOverTime = 10.f;
    // Outlives the 2 seconds of the test, so no death lowers the count: about 10 after one second,
    // then 20 by rate but held at 15.
    settings.startLifetime = 5.f;
    ParticleSystem* system = Particles(settings);
    StepSeconds(1.f);
    EXPECT_NEAR(system->particleCount(), 10, 1);
    system->settings().maxParticles = 15;
    StepSeconds(1.f);
    EXPECT_EQ(system->particleCount(), 15);
}

TEST_F(ParticleTest, StopEndsEmissionButNotTheLivingAndPlayStartsACycleAgain) {
    ParticleSystem::Settings settings = Still();
    settings.playOnAwake = false;
    settings.burstCount = 3;
    settings.duration = 0.5f;
    settings.startLifetime = 0.3f;
    ParticleSystem* system = Particles(settings);
    StepFrames(2);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);

    system->Play();
    StepFrames(1);
    EXPECT_EQ(system->particleCount(), 3);
    // The first burst dies at 0.3 s and the second comes at 0.5 s, so at 0.6 s the 3 alive are new
    // ones, about 0.1 s old.
    StepSeconds(0.6f);  // a looping system bursts again each cycle
    EXPECT_EQ(system->particleCount(), 3);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 3);
    StepSeconds(0.4f);
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();
    StepFrames(1);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleTest, ColourFadesOverLifeAndParticlesFlyOut) {
    ParticleSystem::Settings settings = Still();
    settings.burstCount = 1;
    settings.loop = false;
    settings.endColor = Color::blue();
    Particles(settings);
    StepSeconds(0.5f);
    // Half way through a lifetime of 1 second, red and blue are mixed equally; the tolerance
    // allows for the age not being exactly half.
    ExpectColorNear(At(0.f, 0.f), Color(0.5f, 0.f, 0.5f), 6.f / 255.f);

    settings.startSpeed = 4.f;
    settings.startSize = 0.5f;
    settings.burstCount = 20;
    Particles(settings);
    // At speed 4 the new dots are 2.4 units away and reach only 0.25 from their centres, so the
    // origin is clear.
    StepSeconds(0.6f);  // the first one has gone, the new ones are 2 units out
    ExpectColorNear(At(0.f, 0.f), Color::black());
}

}  // namespace
}  // namespace engine
