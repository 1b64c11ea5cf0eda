#include <set>
#include <string>

#include "engine/core/Log.h"
#include "platform/bridge/NativeBridge.h"
#include "tests/platform/AnalyticsRecorderTest.h"

namespace {

using nlohmann::json;

using NativeBridgeTest = AnalyticsRecorderTest;

// Every call names its own method of the analytics class, and reaches the service under that name.
TEST_F(NativeBridgeTest, EveryCallHasAMethodOfItsOwn) {
    std::set<std::string> methods;
    for (int call = 0; call <= static_cast<int>(BridgeCall::AnalyticsPageEnd); ++call) {
        const NativeBridge::Target target = NativeBridge::TargetOf(static_cast<BridgeCall>(call));
        EXPECT_EQ(target.className, "game/analytics/Reports");
        EXPECT_TRUE(methods.insert(std::string(target.method)).second) << target.method;
        NativeBridge::Call(static_cast<BridgeCall>(call), json::array({"value"}));
        EXPECT_EQ(recorder->reports().back().operation, target.method);
    }
}

// With the service's log on, each report is echoed to the game's log; a release build never shows the
// player's id there.
TEST_F(NativeBridgeTest, TheServiceLogEchoesReportsButNoUserIdInARelease) {
    engine::logging::Capture log;
    NativeBridge::Call(BridgeCall::AnalyticsEvent, json::array({"Share"}));
    EXPECT_FALSE(log.Contains("Share"));
    NativeBridge::Call(BridgeCall::AnalyticsSetLogEnabled, json::array({true}));
    NativeBridge::Call(BridgeCall::AnalyticsEvent, json::array({"Share"}));
    EXPECT_TRUE(log.Contains("Analytics event [\"Share\"]"));
    NativeBridge::Call(BridgeCall::AnalyticsProfileSignIn, json::array({"player-4f2a"}));
#ifdef NDEBUG
    EXPECT_FALSE(log.Contains("player-4f2a"));
#else
    EXPECT_TRUE(log.Contains("player-4f2a"));
#endif
    EXPECT_EQ(recorder->reports().back().values, json::array({"player-4f2a"}));
}

}  // namespace
