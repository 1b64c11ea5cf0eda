#include "platform/analytics/AnalyticsSink.h"

#include "engine/app/Application.h"
#include "platform/analytics/AnalyticsFile.h"

AnalyticsSink& AnalyticsSink::Current() {
    if (!current_)
        current_ = std::make_unique<AnalyticsFile>(engine::Application::persistentDataPath() / AnalyticsFile::kFileName);
    return *current_;
}
