#pragma once

// Every call the game makes across the native bridge. Each names one fixed class and method of the
// platform side (NativeBridge has the table).
enum class BridgeCall {
    AnalyticsStart,
    AnalyticsSetLogEnabled,
    AnalyticsEvent,
    AnalyticsEventValue,
    AnalyticsLevelStart,
    AnalyticsLevelFinished,
    AnalyticsLevelFailed,
    AnalyticsItemBought,
    AnalyticsItemUsed,
    AnalyticsBonus,
    AnalyticsBonusItem,
    AnalyticsPlayerLevel,
    AnalyticsProfileSignIn,
    AnalyticsPageBegin,
    AnalyticsPageEnd,
};
