#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Collider2D;
}  // namespace engine
class Ball;

// The colliders on the field bubbles' layer, sorted into square buckets by where they stand, for the
// many small circle overlaps the field asks in a row: the neighbours of every bubble, the bubble on
// every free cell, the bubbles a group search or a shove reaches. It answers exactly as the physics'
// circle overlap does: the same colliders, in the same order. The index holds only while the scene
// stays as it was when it was taken; once anything has changed, and for a question whose answer
// hangs on a collider lying within rounding of the circle's edge (or on a collider that is not a plain
// centred circle), the physics itself answers.
class BallOverlapIndex {
public:
    struct Hit {
        engine::Collider2D* collider = nullptr;
        // The collider's bubble; none when its object has no bubble.
        Ball* ball = nullptr;
    };

    // Takes the index anew when the scene has changed since it was last taken; worth it before a run
    // of questions.
    static void Refresh();
    // The colliders on the bubbles' layer that touch the circle or lie within it, as
    // Physics2D::OverlapCircleAll gives them; `hits` is overwritten.
    static void OverlapCircleAll(glm::vec2 point, float radius, std::vector<Hit>& hits);
    // The index's own answer to the same question; false (and `hits` as it was) when only the physics
    // can answer it.
    static bool Answer(glm::vec2 point, float radius, std::vector<Hit>& hits);

private:
    struct Entry {
        glm::vec2 centre{0.0f};
        float radius = 0.0f;
        // The bubble is looked up when the collider is first met.
        mutable Hit hit;
        mutable bool looked = false;
    };

    static void AskPhysics(glm::vec2 point, float radius, std::vector<Hit>& hits);
    void Take();
    void Bucket();
    bool Lookup(glm::vec2 point, float radius, std::vector<Hit>& hits) const;
    // The buckets along one axis that a circle reaching `reach` around `at` overlaps: first to last,
    // none when first > last.
    static void Span(float at, float reach, float origin, int count, int& first, int& last);

    // The scene count the index was taken at (0: never).
    std::uint64_t epoch_ = 0;
    // False when some collider is not a plain circle on its object's centre, or lies far off the field.
    bool usable_ = false;
    // Every collider, in the physics' order.
    std::vector<Entry> entries_;
    float widest_ = 0.0f;
    // The buckets: `columns_` × `rows_` squares from `origin_`, row by row; bucket b holds the entries
    // bucketed_[starts_[b] .. starts_[b + 1]), in the physics' order.
    glm::vec2 origin_{0.0f};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> bucketed_;
    // The entries a question has taken so far (kept to spare the allocation).
    mutable std::vector<std::uint32_t> taken_;
};
