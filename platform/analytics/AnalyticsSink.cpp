#include "platform/analytics/AnalyticsSink.h"

#include "engine/app/Application.h"
#include "engine/io/Prefs.h"
#include "platform/analytics/AnalyticsFile.h"

namespace {

// The player's data folder, else the folder the store was opened in; none while both are unknown.
std::filesystem::path DataFolder() {
    const std::filesystem::path& data = engine::Application::persistentDataPath();
    if (!data.empty()) return data;
    return engine::Prefs::Path().parent_path();
}

}  // namespace

AnalyticsSink& AnalyticsSink::Current() {
    if (!current_) {
        const std::filesystem::path folder = DataFolder();
        current_ = std::make_unique<AnalyticsFile>(folder.empty() ? folder : folder / AnalyticsFile::kFileName);
    }
    return *current_;
}
