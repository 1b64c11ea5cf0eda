/*
 * Appends a copy of each report to a vector in the order written, so a test can read them until
 * Clear.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

// Keeps every report in memory, for tests.
class AnalyticsRecorder : public AnalyticsSink {
public:
    void Write(const AnalyticsReport& report) override { reports_.push_back(report); }

    const std::vector<AnalyticsReport>& reports() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    std::vector<AnalyticsReport> reports_;
};
