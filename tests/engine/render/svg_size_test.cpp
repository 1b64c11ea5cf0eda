/*
 * Checks the size that SvgSize::Of reads from the text of an SVG document. Each row of one table
 * pairs a document with the width and height expected, or with nullopt where no size should come
 * back. The loop runs the rows in order through the same checks, with the document text attached
 * to a failure.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/SvgSize.h"

namespace engine {
namespace {

struct SizeCase {
    const char* document;
    std::optional<SvgSize> size;
};

TEST(SvgSize, ComesFromTheRootElementAlone) {
    // Each side is settled by itself: width='0' gives way to the viewBox's 5 while height keeps
    // its 10. Units come out at 96 to the inch, so 72pt, 25.4mm, 2.54cm and 6pc are all expected
    // as 96.
    const SizeCase cases[] = {
        {"<svg xmlns='http://www.w3.org/2000/svg' width='68' height='68' viewBox='0 0 100 100'/>",
         SvgSize{68, 68}},
        {"<svg viewBox=\"4 20 92 56\"><rect width='9999999' height='9999999'/></svg>", SvgSize{92, 56}},
        {"<svg viewBox='0,0,30,40' width='100%' height='2em'/>", SvgSize{30, 40}},
        {"<svg width='1in' height='72pt'/>", SvgSize{96, 96}},
        {"<svg width=' 25.4mm ' height='6pc'/>", SvgSize{96, 96}},
        {"<svg width='2.54cm' height='+48px'/>", SvgSize{96, 48}},
        {"<svg width='0' height='10' viewBox='0 0 5 6'/>", SvgSize{5, 10}},
        {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- width='1' -->\n<!DOCTYPE svg [ <!ENTITY a 'b'> ]>\n"
         "<svg\nwidth='12'\theight = \"34\">",
         SvgSize{12, 34}},
        {"<svg width='100000000' height='100000000'/>", SvgSize{1e8, 1e8}},
        {"<svg width='1e300' height='1'/>", SvgSize{1e300, 1}},
        // No usable size: the side is missing, not a number, zero, negative or endless.
        {"<svg/>", std::nullopt},
        {"<svg width='10'/>", std::nullopt},
        {"<svg width='ten' height='10'/>", std::nullopt},
        {"<svg width='-5' height='10'/>", std::nullopt},
        {"<svg width='1e999' height='10'/>", std::nullopt},
        {"<svg width='inf' height='nan'/>", std::nullopt},
        {"<svg width='10' height='10' viewBox='0 0 0 0' x", std::nullopt},
        {"<svgx width='10' height='10'/>", std::nullopt},
        {"<html><svg width='10' height='10'/></html>", std::nullopt},
        {"<svg this is not", std::nullopt},
        {"", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.document);
        const std::optional<SvgSize> size = SvgSize::Of(c.document);
        // A mismatch here ends the whole test, so past the check for an empty size both optionals
        // hold a value and may be dereferenced.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_DOUBLE_EQ(size->width, c.size->width);
        EXPECT_DOUBLE_EQ(size->height, c.size->height);
    }
}

}  // namespace
}  // namespace engine
