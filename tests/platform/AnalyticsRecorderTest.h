#pragma once

#include <memory>

#include "platform/analytics/AnalyticsRecorder.h"
#include "tests/support/EngineTest.h"

// A fresh engine whose analytics reports are recorded instead of written.
class AnalyticsRecorderTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = AnalyticsSink::Install(std::make_unique<AnalyticsRecorder>());
    }

    AnalyticsRecorder* recorder = nullptr;
};
