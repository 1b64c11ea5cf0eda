#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The size an SVG drawing gives itself on its root element, read from the text without rasterising it,
// so that a drawing that declares itself enormous costs nothing to measure: `width` and `height` in
// pixels (units converted at 96 pixels per inch, as the rasteriser does), each side falling back to the
// viewBox's when the attribute is missing or relative (%, em, ex).
struct SvgSize {
    double width = 0.0;
    double height = 0.0;

    // None when there is no root <svg> element, or it gives no positive, finite size for a side.
    static std::optional<SvgSize> Of(std::string_view document);
};

}  // namespace engine
