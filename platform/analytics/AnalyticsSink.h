#pragma once

#include <memory>

#include "engine/core/StaticState.h"
#include "platform/analytics/AnalyticsReport.h"

// Where the offline analytics service puts its reports. Reports are fire-and-forget: a sink never
// reports a failure back to the game.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsReport& report) = 0;

    // The sink in use: the one installed, else the analytics file of the player's data folder.
    static AnalyticsSink& Current();
    // Replaces the sink (tests install a recorder); returns it.
    template <class T>
    static T* Install(std::unique_ptr<T> sink) {
        T* installed = sink.get();
        current_ = std::move(sink);
        return installed;
    }

private:
    static inline std::unique_ptr<AnalyticsSink> current_;
    static inline engine::StaticReset reset_{[] { current_.reset(); }};
};
