#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

// Tests and filters for sequences of handles (pointers, Refs, optionals) that may be empty.
class NullFilterExtensions {
public:
    // Whether no element holds anything (true for an empty sequence).
    template <std::ranges::input_range Range>
    static bool AllNull(const Range& sequence) {
        return std::ranges::none_of(sequence, [](const auto& element) { return static_cast<bool>(element); });
    }

    // The elements that hold something, in their order.
    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> WhereNotNull(const Range& sequence) {
        std::vector<std::ranges::range_value_t<Range>> kept;
        std::ranges::copy_if(sequence, std::back_inserter(kept),
                             [](const auto& element) { return static_cast<bool>(element); });
        return kept;
    }
};
