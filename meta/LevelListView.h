#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The map's column of level buttons: each level shows its number, its stars and, until the level before
// it has a star, a padlock. A finger or the mouse drags the column up and down; a tap on an open level
// hands its number to the progress store's level click, which opens its pre-play window. The buttons
// take no pointer events of their own, so a tap here never counts as a tap on the interface.
class LevelListView : public engine::Behaviour {
public:
    struct Entry {
        int number = 0;
        engine::Ref<engine::RectTransform> button;
        engine::Ref<engine::GameObject> lockMark;
        std::array<engine::Ref<engine::GameObject>, 3> stars;
        std::array<engine::Ref<engine::GameObject>, 3> emptyStars;
    };

    // A press that moves less than this (world units) before its release is a tap.
    static constexpr float kTapSlop = 0.15f;

    // The column that scrolls, and its levels in number order.
    engine::Ref<engine::RectTransform> column;
    std::vector<Entry> entries;
    // Height (canvas units) of the part of the screen the column shows through.
    float viewHeight = 1150.f;

    // A level is open when it is the first, or when the level before it has at least one star.
    static bool Unlocked(int level);
    static int StoredStars(int level);

    // Shows each level's lock and stars as stored.
    void Refresh();
    // Scrolls so that `level` stands in the upper part of the view.
    void ScrollTo(int level);
    // How far the column is scrolled up, in canvas units.
    float scroll() const { return scroll_; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetScroll(float scroll);
    float MaxScroll() const;
    // World units per canvas unit, as the canvas is drawn now.
    float CanvasScale() const;
    void Tap(glm::vec3 world);

    glm::vec2 home_{0.f};
    float scroll_ = 0.f;
    bool pressed_ = false;
    bool dragging_ = false;
    glm::vec3 pressWorld_{0.f};
    float pressScroll_ = 0.f;
};
