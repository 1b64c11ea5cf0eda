#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsFile.h"
#include "tests/support/EngineTest.h"

namespace {

using nlohmann::json;

class AnalyticsFileTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 17, 3, 9));
    }

    std::filesystem::path File() const { return dataDir() / AnalyticsFile::kFileName; }

    static std::vector<std::string> Lines(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsFileTest, EachReportIsOneNumberedLineWithTheLocalTime) {
    AnalyticsFile file(File());
    file.Write({"eventValue", json::array({"LevelFaild", "7"})});
    file.Write({"event", json::array({"Share"})});
    EXPECT_EQ(Lines(File()),
              (std::vector<std::string>{
                  R"({"operation":"eventValue","seq":1,"time":"2026-12-31T17:03:09","values":["LevelFaild","7"]})",
                  R"({"operation":"event","seq":2,"time":"2026-12-31T17:03:09","values":["Share"]})"}));
}

// A later run goes on numbering from the file's last line, also past a damaged line before it; a last
// line cut short is ended, and the numbering starts again.
TEST_F(AnalyticsFileTest, ALaterRunGoesOnFromTheLastNumber) {
    std::ofstream(File()) << "not a report\n" << R"({"seq":41,"operation":"event","values":[]})" << "\n";
    AnalyticsFile(File()).Write({"event", json::array({"Share"})});
    EXPECT_EQ(json::parse(Lines(File()).back())["seq"], 42);

    std::ofstream(File()) << R"({"seq":7,"operation":"ev)";
    AnalyticsFile(File()).Write({"event", json::array({"Share"})});
    ASSERT_EQ(Lines(File()).size(), 2u);
    EXPECT_EQ(json::parse(Lines(File()).back())["seq"], 1);
}

// Past its size the file moves aside, replacing an older one, and a new file begins.
TEST_F(AnalyticsFileTest, AFullFileIsMovedAside) {
    const std::string line = R"({"operation":"event","seq":1,"time":"2026-12-31T17:03:09","values":["Share"]})";
    AnalyticsFile file(File(), 3 * (line.size() + 1));
    for (int i = 0; i < 5; ++i)
        file.Write({"event", json::array({"Share"})});
    std::filesystem::path older = File();
    older += ".1";
    EXPECT_EQ(Lines(older).size(), 3u);
    EXPECT_EQ(Lines(File()).size(), 2u);
    EXPECT_EQ(json::parse(Lines(File()).back())["seq"], 5);
}

// A file that cannot be written costs one warning, and later reports are dropped quietly.
TEST_F(AnalyticsFileTest, AnUnwritableFileWarnsOnceAndPlayGoesOn) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    engine::logging::Capture log;
    AnalyticsFile file(File());
    for (int i = 0; i < 3; ++i)
        file.Write({"event", json::array({"Share"})});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Analytics reports cannot be written to", engine::LogLevel::Warning));
}

// A run that names no data folder (a benchmark) keeps its reports beside the store, and with no store
// file either it drops them quietly, rather than writing into whatever folder it was started from.
TEST_F(AnalyticsFileTest, WithoutADataFolderTheReportsGoBesideTheStoreOrNowhere) {
    engine::Application::SetPersistentDataPath({});
    AnalyticsSink::Current().Write({"event", json::array({"Share"})});
    EXPECT_EQ(Lines(File()).size(), 1u);

    engine::logging::Capture log;
    AnalyticsFile nowhere({});
    nowhere.Write({"event", json::array({"Share"})});
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
