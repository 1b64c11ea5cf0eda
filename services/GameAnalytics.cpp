/*
 * Turns each report into one NativeBridge::Call: an id that names the report and a JSON array with
 * its arguments. The array has no keys, so a value's position is its only label, and the order
 * here has to agree with what reads it. Nothing is kept between calls, and no result of a call is
 * looked at.
 */
#include "services/GameAnalytics.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/bridge/NativeBridge.h"

using nlohmann::json;

std::string GameAnalytics::LevelText(int32_t level) {
    return std::to_string(level);
}

void GameAnalytics::Start(std::string_view appKey, std::string_view channel) {
    NativeBridge::Call(BridgeCall::AnalyticsStart, json::array({appKey, channel}));
}

void GameAnalytics::SetLogEnabled(bool enabled) {
    NativeBridge::Call(BridgeCall::AnalyticsSetLogEnabled, json::array({enabled}));
}

void GameAnalytics::Event(std::string_view id) {
    NativeBridge::Call(BridgeCall::AnalyticsEvent, json::array({id}));
}

void GameAnalytics::Event(std::string_view id, std::string_view value) {
    // This form has a call id of its own, which keeps the array length fixed for each id:
    // Event("a", "b") goes out as ["a","b"] under AnalyticsEventValue.
    NativeBridge::Call(BridgeCall::AnalyticsEventValue, json::array({id, value}));
}

void GameAnalytics::LevelStart(int32_t level) {
    NativeBridge::Call(BridgeCall::AnalyticsLevelStart, json::array({LevelText(level)}));
}

void GameAnalytics::LevelFinished(int32_t level) {
    NativeBridge::Call(BridgeCall::AnalyticsLevelFinished, json::array({LevelText(level)}));
}

void GameAnalytics::LevelFailed(int32_t level) {
    NativeBridge::Call(BridgeCall::AnalyticsLevelFailed, json::array({LevelText(level)}));
}

void GameAnalytics::ItemBought(std::string_view item, int32_t amount, double price) {
    NativeBridge::Call(BridgeCall::AnalyticsItemBought, json::array({item, amount, price}));
}

void GameAnalytics::ItemUsed(std::string_view item, int32_t amount, double price) {
    NativeBridge::Call(BridgeCall::AnalyticsItemUsed, json::array({item, amount, price}));
}

void GameAnalytics::Bonus(double amount, int32_t source) {
    NativeBridge::Call(BridgeCall::AnalyticsBonus, json::array({amount, source}));
}

void GameAnalytics::Bonus(std::string_view item, int32_t amount, double price, int32_t source) {
    // The source is the fourth value here but the second in the form without an item.
    NativeBridge::Call(BridgeCall::AnalyticsBonusItem, json::array({item, amount, price, source}));
}

void GameAnalytics::PlayerLevel(int32_t level) {
    // The level goes as a JSON number here, not as text: PlayerLevel(7) sends [7], while
    // LevelStart(7) sends ["7"].
    NativeBridge::Call(BridgeCall::AnalyticsPlayerLevel, json::array({level}));
}

void GameAnalytics::ProfileSignIn(std::string_view userId) {
    NativeBridge::Call(BridgeCall::AnalyticsProfileSignIn, json::array({userId}));
}

void GameAnalytics::PageBegin(std::string_view page) {
    NativeBridge::Call(BridgeCall::AnalyticsPageBegin, json::array({page}));
}

void GameAnalytics::PageEnd(std::string_view page) {
    NativeBridge::Call(BridgeCall::AnalyticsPageEnd, json::array({page}));
}
