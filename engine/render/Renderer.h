#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"

namespace engine {

// The base of everything the render system draws: sprites, lines, particles, and whatever else adds
// geometry to the frame (a UI canvas can derive from it too). Each frame the render system asks every
// renderer that is enabled on an active object to add its draws to the camera's DrawList, in creation
// order; the list then sorts them by sorting layer, order and distance (see SortKey).
//
// A renderer joins the render system's list when it is made and leaves it when it is freed, so
// subclasses are free to override any callback without calling this class.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The sorting layer by name (see SortingLayers; an unknown name draws on "Default").
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Adds this renderer's geometry to the frame. Called only while isActiveAndEnabled(); it must not
    // create, enable or destroy renderers.
    virtual void Draw(DrawList& list) = 0;

    // Every renderer alive, in creation order (enabled or not; the caller checks).
    static const std::vector<Renderer*>& all();

protected:
    Renderer();

    // This renderer's place in the drawing order at a world point (usually its position).
    SortKey SortKeyAt(const DrawList& list, glm::vec3 world) const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
