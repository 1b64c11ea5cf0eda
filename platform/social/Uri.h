#pragma once

#include <optional>
#include <string>
#include <string_view>

// A web address split into its scheme, host and the rest (path and query). Only plain addresses are
// taken: a lower-case scheme, "://", a host of letters, digits, dots and hyphens (no user, no port),
// and a rest that starts with "/" and has no spaces or control characters.
struct Uri {
    std::string scheme;
    std::string host;
    std::string rest;

    static std::optional<Uri> Parse(std::string_view text);
    std::string ToString() const { return scheme + "://" + host + rest; }
};
