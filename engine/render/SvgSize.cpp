/*
 * Reads a drawing's size from its SVG text in steps: the root tag is cut out of the document,
 * split into attributes, and its lengths are turned into pixels. Each step hands on views into the
 * caller's text, so that text must stay alive until the measuring is done. A step that cannot make
 * sense of its input gives an empty optional, which either lets the viewBox stand in for a side or
 * ends in no size.
 */
#include "engine/render/SvgSize.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

namespace engine {
namespace {

constexpr double kPixelsPerInch = 96.0;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

// `text` after the first `end`, or empty when there is none.
std::string_view After(std::string_view text, std::string_view end) {
    const std::size_t at = text.find(end);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + end.size());
}

// The attributes of the root <svg> element (the text from "<svg" up to its closing '>'), past the XML
// declaration, processing instructions, comments and the document type; none without one.
std::optional<std::string_view> RootTag(std::string_view text) {
    // Each pass drops one item in front of the root or returns, so the loop ends. An unclosed item
    // leaves the text empty, which gives none.
    for (text = SkipSpaces(text); !text.empty(); text = SkipSpaces(text)) {
        // A UTF-8 byte order mark is not a space to IsSpace, so it needs its own case.
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        } else if (text.starts_with("<?")) {
            text = After(text, "?>");
        } else if (text.starts_with("<!--")) {
            // Tested before the plain "<!" case, which a comment also matches and which would stop
            // at a '>' inside it.
            text = After(text, "-->");
        } else if (text.starts_with("<!")) {
            // A document type, possibly with an internal subset in brackets.
            const std::size_t subset = text.find('['), close = text.find('>');
            // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' belongs to the entity, so the
            // subset is left by its ']' first. Without a '[' the position is npos, never less than
            // `close`, and the first '>' ends the type.
            text = subset < close ? After(After(text, "]"), ">") : After(text, ">");
        } else if (text.starts_with("<svg") && text.size() > 4 &&
                   (IsSpace(text[4]) || text[4] == '>' || text[4] == '/')) {
            const std::size_t close = text.find('>');
            if (close == std::string_view::npos) return std::nullopt;
            return text.substr(4, close - 4);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// name="value" and name='value' pairs of a tag.
std::map<std::string_view, std::string_view> Attributes(std::string_view tag) {
    std::map<std::string_view, std::string_view> attributes;
    while (true) {
        tag = SkipSpaces(tag);
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) break;
        std::string_view name = tag.substr(0, equals);
        while (!name.empty() && IsSpace(name.back()))
            name.remove_suffix(1);
        tag = SkipSpaces(tag.substr(equals + 1));
        // A value without quotes ends the reading; the pairs found so far are kept.
        if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) break;
        // Only the same kind of quote closes a value, so "it's" stays whole.
        const std::size_t end = tag.find(tag.front(), 1);
        if (end == std::string_view::npos) break;
        // The first of two attributes with the same name wins, as emplace does not overwrite.
        attributes.emplace(name, tag.substr(1, end - 1));
        tag.remove_prefix(end + 1);
    }
    return attributes;
}

// A number at the start of `text`; `text` is left at what follows it.
std::optional<double> Number(std::string_view& text) {
    text = SkipSpaces(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0.0;
    // Takes the longest valid number: "10em" gives 10 and leaves "em", as an 'e' without digits is
    // no exponent.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

std::optional<double> Positive(std::optional<double> value) {
    // The finite check matters because from_chars also reads "inf" and "nan".
    if (value && std::isfinite(*value) && *value > 0.0) return value;
    return std::nullopt;
}

// A length in pixels; none for a relative one (%, em, ex) or one that is not a length.
std::optional<double> Length(std::string_view text) {
    const std::optional<double> number = Number(text);
    if (!number) return std::nullopt;
    struct Unit {
        std::string_view name;
        double pixels;
    };
    // The empty name lets a bare number count as pixels. "72pt" gives 72 * 96 / 72 = 96.
    static constexpr std::array<Unit, 7> kUnits{{{"", 1.0},
                                                 {"px", 1.0},
                                                 {"pt", kPixelsPerInch / 72.0},
                                                 {"pc", kPixelsPerInch / 6.0},
                                                 {"mm", kPixelsPerInch / 25.4},
                                                 {"cm", kPixelsPerInch / 2.54},
                                                 {"in", kPixelsPerInch}}};
    text = SkipSpaces(text);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    for (const Unit& unit : kUnits) {
        // The whole rest must equal a unit, in lower case, so "50%" matches none.
        if (text == unit.name) return Positive(*number * unit.pixels);
    }
    return std::nullopt;
}

// The width and height of "min-x min-y width height" (spaces or commas between).
std::optional<SvgSize> ViewBox(std::string_view text) {
    std::array<double, 4> numbers{};
    for (double& number : numbers) {
        text = SkipSpaces(text);
        if (text.starts_with(',')) text.remove_prefix(1);
        const std::optional<double> read = Number(text);
        if (!read) return std::nullopt;
        number = *read;
    }
    // "0,0 24 12" gives 24 by 12. The sides may still be zero or negative here; the caller checks
    // them.
    return SvgSize{numbers[2], numbers[3]};
}

std::optional<double> Attribute(const std::map<std::string_view, std::string_view>& attributes,
                                std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::nullopt : Length(found->second);
}

}  // namespace

std::optional<SvgSize> SvgSize::Of(std::string_view document) {
    const std::optional<std::string_view> tag = RootTag(document);
    if (!tag) return std::nullopt;
    const auto attributes = Attributes(*tag);
    std::optional<SvgSize> box;
    if (const auto found = attributes.find("viewBox"); found != attributes.end())
        box = ViewBox(found->second);
    std::optional<double> width = Attribute(attributes, "width");
    std::optional<double> height = Attribute(attributes, "height");
    // Each side falls back alone: width="48" with a viewBox of "0 0 24 12" gives 48 by 12.
    if (!width && box) width = Positive(box->width);
    if (!height && box) height = Positive(box->height);
    if (!width || !height) return std::nullopt;
    return SvgSize{*width, *height};
}

}  // namespace engine
