#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The answer of a graph request: an error text (empty when none), else the answer's dictionary.
struct GraphResult {
    std::string error;
    nlohmann::json resultDictionary;
};
