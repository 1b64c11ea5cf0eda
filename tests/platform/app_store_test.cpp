/*
 * Opens a store page on three platforms and compares which addresses reached the engine's opener
 * and which ones AppStore lists as unanswered. Both lists keep growing through the cases, so each
 * case looks only at what was added since it began.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "platform/store/AppStore.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Application;
using engine::RuntimePlatform;
using AppStoreTest = engine::test::EngineTest;

// A phone's store app answers the market address; a desktop keeps that address, says so, and opens
// the web page instead. Nothing leaves a test: the engine's opener only records while headless.
TEST_F(AppStoreTest, APhoneOpensTheMarketAddressADesktopTheWebPage) {
    const AppStore::Page page{.market = "market://details?id=game.one",
                              .web = "https://store.test/details?id=game.one"};
    struct Case {
        RuntimePlatform platform;
        std::vector<std::string> opened;
        std::vector<std::string> unanswered;
    };
    // The Windows row opens the page twice: each call must open the web page and list the market
    // address again, with no merging of repeats.
    const Case cases[] = {
        {RuntimePlatform::Android, {page.market}, {}},
        {RuntimePlatform::LinuxPlayer, {page.web}, {page.market}},
        {RuntimePlatform::WindowsPlayer, {page.web, page.web}, {page.market, page.market}},
    };
    for (const Case& c : cases) {
        Application::SetPlatform(c.platform);
        // Copies, because the lists grow during the case; their sizes mark where this case's
        // entries begin.
        const std::vector<std::string> openedBefore = Application::openedUrls();
        const std::vector<std::string> unansweredBefore = AppStore::unanswered();
        engine::logging::Capture log;
        // The expected list also sets how many times the page is opened.
        for (size_t i = 0; i < c.opened.size(); ++i)
            AppStore::Open(page);
        const std::vector<std::string> opened(Application::openedUrls().begin() + openedBefore.size(),
                                              Application::openedUrls().end());
        const std::vector<std::string> unanswered(AppStore::unanswered().begin() + unansweredBefore.size(),
                                                  AppStore::unanswered().end());
        EXPECT_EQ(opened, c.opened) << static_cast<int>(c.platform);
        EXPECT_EQ(unanswered, c.unanswered) << static_cast<int>(c.platform);
        // The market address appears in the log just when it went unanswered.
        EXPECT_EQ(log.Contains(page.market), !c.unanswered.empty());
        // Falling back to the web page is normal on a desktop, so it is logged below warning
        // level.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    }
}

}  // namespace
