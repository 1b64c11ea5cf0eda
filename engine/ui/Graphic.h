#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class Canvas;
class RectTransform;

// A widget that draws on a canvas (images, texts, the guidance mask). It draws while it is enabled on
// an active object under an active canvas, in hierarchy order (later siblings on top). As a raycast
// target it catches the pointer: it counts for "pointer over the UI" and receives pointer events.
// The object gets a RectTransform when the widget wakes, if it has none yet.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The grey material: the widget draws in greyscale (its colour and its picture).
    bool grey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }

    // A colour multiplied over the widget's own colour, for the state of a button or slider that
    // shows through this widget (pressed, disabled). Tweening the colour leaves it alone.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;

    virtual void Draw(UiDrawContext& context) = 0;
    // Whether a world point on the canvas hits this widget (by default: inside its rectangle).
    virtual bool Raycast(const glm::vec3& world) const;

protected:
    void Awake() override;
    // The colour to draw with: colour × tint, in greyscale for the grey material.
    Color DrawColor() const;
    // A colour as this widget's material shows it (greyscale for the grey material).
    Color Shade(Color color) const;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool grey_ = false;
};

}  // namespace engine
