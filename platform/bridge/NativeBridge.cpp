/*
 * Looks up a call's method name in a fixed table and hands it with the arguments to the current
 * analytics sink. On the way, Call keeps the log switch up to date and echoes the call while it is
 * on. The report is written whether or not it was echoed.
 */
#include "platform/bridge/NativeBridge.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsSink.h"

namespace {

constexpr std::string_view kAnalyticsClass = "game/analytics/Reports";

// In the order of BridgeCall.
constexpr std::array<std::string_view, 15> kAnalyticsMethods = {
    "start",      "setLogEnabled", "event",        "eventValue",  "levelStart",
    "levelFinished", "levelFailed", "itemBought",  "itemUsed",    "bonus",
    "bonusItem",  "playerLevel",   "profileSignIn", "pageBegin",  "pageEnd",
};
// Checks the count only (14 + 1 == 15); the names must be kept in enum order by hand.
static_assert(static_cast<size_t>(BridgeCall::AnalyticsPageEnd) + 1 == kAnalyticsMethods.size());

bool FirstIsTrue(const nlohmann::json& arguments) {
    return arguments.is_array() && !arguments.empty() && arguments[0].is_boolean() && arguments[0].get<bool>();
}

}  // namespace

NativeBridge::Target NativeBridge::TargetOf(BridgeCall call) {
    return {kAnalyticsClass, kAnalyticsMethods.at(static_cast<size_t>(call))};
}

void NativeBridge::Call(BridgeCall call, nlohmann::json arguments) {
    const Target target = TargetOf(call);
    if (call == BridgeCall::AnalyticsSetLogEnabled) logEnabled_ = FirstIsTrue(arguments);
    // The switch is already updated here, so the call that turns logging on is echoed and the one
    // that turns it off is not.
    if (logEnabled_) Echo(target, call, arguments);
    AnalyticsSink::Current().Write({std::string(target.method), std::move(arguments)});
}

void NativeBridge::Echo(const Target& target, BridgeCall call, const nlohmann::json& arguments) {
#ifdef NDEBUG
    const bool hidden = call == BridgeCall::AnalyticsProfileSignIn;
#else
    const bool hidden = false;
    (void)call;
#endif
    engine::Log("Analytics " + std::string(target.method) + " " + (hidden ? std::string("[id hidden]") : arguments.dump()));
}
