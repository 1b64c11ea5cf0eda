#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One report of the analytics service: its operation ("event", "levelFailed", ...) and the values it
// carries, in order.
struct AnalyticsReport {
    std::string operation;
    nlohmann::json values = nlohmann::json::array();

    bool operator==(const AnalyticsReport&) const = default;
};
