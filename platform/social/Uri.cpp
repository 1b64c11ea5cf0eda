#include "platform/social/Uri.h"

#include <algorithm>

namespace {

bool IsSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsRestChar(char c) {
    return static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos || separator == 0) return std::nullopt;
    const std::string_view scheme = text.substr(0, separator);
    const std::string_view afterScheme = text.substr(separator + 3);
    const std::size_t slash = afterScheme.find('/');
    const std::string_view host = afterScheme.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "/" : afterScheme.substr(slash);
    if (!std::all_of(scheme.begin(), scheme.end(), IsSchemeChar)) return std::nullopt;
    if (host.empty() || host.front() == '.' || host.back() == '.' ||
        !std::all_of(host.begin(), host.end(), IsHostChar))
        return std::nullopt;
    if (!std::all_of(rest.begin(), rest.end(), IsRestChar)) return std::nullopt;
    Uri uri{std::string(scheme), std::string(host), std::string(rest)};
    std::transform(uri.host.begin(), uri.host.end(), uri.host.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return uri;
}
