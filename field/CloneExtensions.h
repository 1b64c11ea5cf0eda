#pragma once

#include <vector>

// Copying of lists.
class CloneExtensions {
public:
    // A new list with the same elements, in the same order.
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
};
