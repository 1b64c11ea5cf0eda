#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/SceneEpoch.h"
#include "engine/core/StaticState.h"
#include "engine/render/InstanceList.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

InstanceList<Canvas> g_canvases;
StaticReset g_reset([] { g_canvases.Clear(); });

// A widget's object may carry a filter that lets the pointer through at some points.
bool PassesFilter(const Graphic& graphic, glm::vec2 screenPoint, const Canvas& canvas) {
    const auto* filter = graphic.GetComponent<ICanvasRaycastFilter>();
    return !filter || filter->IsRaycastLocationValid(screenPoint, canvas);
}

// `graphics` holds each object's widgets while they are visited; the children come after, so one list
// serves the whole walk.
template <class Visit>
void VisitWidgets(const GameObject& object, const Canvas& owner, Visit& visit,
                  std::vector<Graphic*>& graphics) {
    object.GetComponents(graphics);
    for (Graphic* graphic : graphics) {
        if (graphic->isActiveAndEnabled()) visit(*graphic);
    }
    const Transform& transform = *object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = *transform.GetChild(i)->gameObject();
        if (!child.activeInHierarchy()) continue;
        const Canvas* nested = child.GetComponent<Canvas>();
        if (nested && nested != &owner) continue;  // it draws itself
        VisitWidgets(child, owner, visit, graphics);
    }
}

// Whether canvas `x` draws before `y`.
bool DrawsBefore(const Canvas* x, const Canvas* y) {
    return std::make_tuple(SortingLayers::RankOf(x->sortingLayerName()), x->sortingOrder()) <
           std::make_tuple(SortingLayers::RankOf(y->sortingLayerName()), y->sortingOrder());
}

// The scale that maps the reference resolution onto the screen: the width's and the height's
// ratios blended in log space, so a match of 0.5 treats shrinking and growing alike.
float ScaleToScreen(glm::vec2 screen, glm::vec2 reference, float match) {
    if (reference.x <= 0.f || reference.y <= 0.f) return 1.f;
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(match, 0.f, 1.f));
}

// The part of the screen a canvas covers: the whole screen, or its centred part of the nearest shape
// within `range` (width over height).
glm::vec2 CoveredArea(glm::vec2 screen, glm::vec2 range) {
    if (screen.y <= 0.f) return screen;
    const float aspect = screen.x / screen.y;
    if (aspect > range.y) return {screen.y * range.y, screen.y};
    if (aspect < range.x && range.x > 0.f) return {screen.x, screen.x / range.x};
    return screen;
}

}  // namespace

Canvas::Canvas() {
    g_canvases.Add(this);
}

Canvas::~Canvas() {
    g_canvases.Remove(this);
}

void Canvas::Awake() {
    if (!ComponentType::Cast<RectTransform>(transform())) gameObject()->AddComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (!root->isRootCanvas())
        root = root->transform()->parent()->GetComponentInParent<Canvas>(true);
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    return rootCanvas()->scaleFactor_;
}

const OrthographicView& Canvas::view() const {
    return rootCanvas()->view_;
}

void Canvas::FitTo(const OrthographicView& view) {
    if (!isRootCanvas()) return;
    view_ = view;
    const glm::vec2 screen(view.pixelWidth(), view.pixelHeight());
    const glm::vec2 covered = CoveredArea(screen, aspectRange_);
    scaleFactor_ = ScaleToScreen(covered, referenceResolution_, matchWidthOrHeight_);

    const glm::vec3 centre = view.ScreenToWorld({screen * 0.5f, planeDistance_});
    const glm::vec3 right =
        glm::normalize(view.ScreenToWorld({screen.x * 0.5f + 1.f, screen.y * 0.5f, planeDistance_}) - centre);
    const glm::vec3 up =
        glm::normalize(view.ScreenToWorld({screen.x * 0.5f, screen.y * 0.5f + 1.f, planeDistance_}) - centre);
    const float unitsPerCanvasUnit = scaleFactor_ / view.pixelsPerUnit();

    Transform* placement = transform();
    placement->SetRotation(glm::quat_cast(glm::mat3(right, up, glm::cross(right, up))));
    placement->SetLossyScale(glm::vec3(unitsPerCanvasUnit));
    placement->SetPosition(centre);
    if (auto* area = ComponentType::Cast<RectTransform>(placement)) {
        if (area->pivot() != glm::vec2(0.5f)) area->SetPivot({0.5f, 0.5f});
        const glm::vec2 size = covered / scaleFactor_;
        if (area->sizeDelta() != size) area->SetSizeDelta(size);
        placement->SetPosition(centre);
    }
}

// The kept list is walked; it is made again when the interface changed, unless a walk of it is under
// way (a widget that changes the interface while it is visited): then this walk goes through the
// objects with a list of its own, as every walk did before the list was kept.
template <class Visit>
void Canvas::ForEachGraphic(Visit&& visit) const {
    if (!gameObject()->activeInHierarchy()) return;  // none of its widgets is active
    const std::uint64_t state = SceneEpoch::interfaceState();
    if (widgetsAt_ != state && walking_ == 0) {
        widgets_.clear();
        auto add = [this](Graphic& graphic) { widgets_.push_back(&graphic); };
        VisitWidgets(*gameObject(), *this, add, graphics_);
        graphics_.clear();
        widgetsAt_ = state;
    }
    if (widgetsAt_ != state) {
        std::vector<Graphic*> graphics;
        VisitWidgets(*gameObject(), *this, visit, graphics);
        return;
    }
    struct Walk {
        int& count;
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
    } walk(walking_);
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        Graphic& graphic = *widgets_[i];
        if (graphic.isActiveAndEnabled()) visit(graphic);
    }
}

void Canvas::Draw(DrawList& list) {
    FitTo(list.view());
    UiDrawContext context{list, SortKeyAt(list, transform()->position()), scaleFactor()};
    ForEachGraphic([&context](Graphic& graphic) { graphic.Draw(context); });
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screenPoint) const {
    const OrthographicView& camera = view();
    return camera.ScreenToWorld({screenPoint, camera.Distance(transform()->position())});
}

Graphic* Canvas::Raycast(glm::vec2 screenPoint) const {
    const glm::vec3 world = ScreenToWorld(screenPoint);
    Graphic* top = nullptr;
    ForEachGraphic([&](Graphic& graphic) {
        if (graphic.raycastTarget() && graphic.Raycast(world) && PassesFilter(graphic, screenPoint, *this))
            top = &graphic;
    });
    return top;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    ActiveCanvases(canvases);
    return canvases;
}

// Each canvas goes in after those that draw before it or with it, so equals keep their order (there
// are few canvases; a stable sort would want a buffer of its own).
void Canvas::ActiveCanvases(std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (Canvas* canvas : g_canvases.instances()) {
        if (!canvas->isActiveAndEnabled()) continue;
        canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), canvas, DrawsBefore), canvas);
    }
}

}  // namespace engine
