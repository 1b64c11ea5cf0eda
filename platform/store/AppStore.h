#pragma once

#include <string>
#include <vector>

#include "engine/core/StaticState.h"

// The application store's page of one application. On a phone the store app answers its market
// address. A desktop has no store app: there the market address is kept (and logged), and the same
// page opens on the store's web site in the browser instead. Headless runs and tests open nothing;
// the engine's opener only records the address.
class AppStore {
public:
    struct Page {
        std::string market;
        std::string web;
    };

    static void Open(const Page& page);

    // The market addresses that no store app took, oldest first.
    static const std::vector<std::string>& unanswered() { return unanswered_; }

private:
    static inline std::vector<std::string> unanswered_;
    static inline engine::StaticReset reset_{[] { unanswered_.clear(); }};
};
