#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/Renderer.h"

namespace engine {

class Graphic;

// The root of a UI: it sits in the world in front of a camera and covers the camera's whole view.
// Its widgets are laid out in canvas units, a reference resolution (720 × 1280 by default) scaled to
// the screen: the scale follows the width (match 0), the height (match 1) or a blend in between, and
// the canvas's own size is the screen in those units. A canvas draws at its sorting layer and order
// among the sprites (the render system draws it with them); inside it, widgets draw in hierarchy
// order. A canvas inside another one draws its own subtree with its own sorting and shares its
// parent's placement.
class Canvas : public Renderer {
public:
    Canvas();
    ~Canvas() override;

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    // The shapes of screen the canvas may take, as width over height: on a screen outside the range the
    // canvas covers the largest centred part of it whose shape lies inside (by default all of it).
    glm::vec2 aspectRange() const { return aspectRange_; }
    void SetAspectRange(float narrowest, float widest) { aspectRange_ = {narrowest, widest}; }
    // How far in front of the camera the canvas plane is, in world units.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit (the root canvas's).
    float scaleFactor() const;
    // The camera view the root canvas was last fitted to.
    const OrthographicView& view() const;

    // Places a root canvas over everything `view` shows (a nested canvas ignores it).
    void FitTo(const OrthographicView& view);
    // Adds this canvas's widgets to the frame (a root canvas first fits itself to the frame's view).
    void Draw(DrawList& list) override;
    // The topmost raycast-target widget of this canvas under a screen point, or null.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    // A screen point on the canvas plane, in world space.
    glm::vec3 ScreenToWorld(glm::vec2 screenPoint) const;

    // The enabled canvases on active objects, in drawing order (the topmost last).
    static std::vector<Canvas*> ActiveCanvases();
    // The same into `canvases`, emptied first (a list kept by the caller keeps its memory).
    static void ActiveCanvases(std::vector<Canvas*>& canvases);

protected:
    // Gives the object a RectTransform when it has none yet.
    void Awake() override;

private:
    // Calls `visit` on each enabled widget of this canvas in drawing order.
    template <class Visit>
    void ForEachGraphic(Visit&& visit) const;

    glm::vec2 referenceResolution_{720.f, 1280.f};
    float matchWidthOrHeight_ = 0.f;
    glm::vec2 aspectRange_{0.f, std::numeric_limits<float>::infinity()};
    float planeDistance_ = 100.f;
    float scaleFactor_ = 1.f;
    OrthographicView view_;
    // The widgets of one object at a time during a walk (kept to reuse its memory).
    mutable std::vector<Graphic*> graphics_;
    // The enabled widgets in drawing order as the walk found them at the interface state `widgetsAt_`
    // (0: never), which they keep while it stands (SceneEpoch::interfaceState).
    mutable std::vector<Graphic*> widgets_;
    mutable std::uint64_t widgetsAt_ = 0;
    // Walks of `widgets_` under way.
    mutable int walking_ = 0;
};

}  // namespace engine
