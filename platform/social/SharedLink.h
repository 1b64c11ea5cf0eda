#pragma once

#include <string>

#include "platform/social/SocialOutcome.h"

// A link share the offline network was asked for, as it was asked, and how it ended.
struct SharedLink {
    std::string contentURL;
    std::string title;
    std::string description;
    std::string photoURL;
    SocialOutcome outcome = SocialOutcome::Succeed;
};
