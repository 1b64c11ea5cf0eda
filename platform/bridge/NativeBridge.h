#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/StaticState.h"
#include "platform/bridge/BridgeCall.h"

// The bridge to the platform's native classes. A call names an entry of a fixed table of class and
// method pairs, so nothing a caller passes ever becomes a class or a method name; the arguments travel
// as JSON values. On the desktop the native side is the offline analytics service: each call becomes
// one report of the analytics sink, named after its method.
class NativeBridge {
public:
    struct Target {
        std::string_view className;
        std::string_view method;
    };

    static Target TargetOf(BridgeCall call);
    static void Call(BridgeCall call, nlohmann::json arguments = nlohmann::json::array());

private:
    // The service's own log, switched on by its "setLogEnabled" call: every report is echoed to the
    // game's log. A release build never echoes a user id.
    static void Echo(const Target& target, BridgeCall call, const nlohmann::json& arguments);

    static inline bool logEnabled_ = false;
    static inline engine::StaticReset reset_{[] { logEnabled_ = false; }};
};
