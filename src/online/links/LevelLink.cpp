/*
 * Picks level links apart as plain text and passes them on by form. DeepHash and DynamicHash only
 * find what stands in the hash's place, so callers must put it through IsHash before use. Their
 * results are views into the link and are valid only as long as its text.
 */
#include "online/links/LevelLink.h"

#include "engine/platform/Links.h"
#include "framework/TextUtil.h"

#include <algorithm>

namespace Corvane::LevelLink {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr int slashesBeforeDeepHash = 6;
constexpr std::size_t longestHash = 64;
constexpr std::string_view hashLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

// Without a stop the whole text is returned.
std::string_view Before(std::string_view text, std::string_view stops) {
    return text.substr(0, text.find_first_of(stops));
}

// The host alone: no scheme, no user, no port, no brackets around an IPv6 address.
std::string_view HostOf(std::string_view link) {
    constexpr std::string_view afterScheme = "://";
    const std::size_t schemeLength = link.find(afterScheme);
    if (schemeLength == nowhere) return {};
    // The authority is cut off first, so that an '@' or ':' in the path or query is not mistaken
    // for part of it.
    std::string_view authority = Before(link.substr(schemeLength + afterScheme.size()), "/?#");
    if (const std::size_t at = authority.rfind('@'); at != nowhere) authority.remove_prefix(at + 1);
    // Comes before the port is cut, since an IPv6 address has colons itself: "[::1]:80" gives
    // "::1".
    if (authority.starts_with('[')) return Before(authority.substr(1), "]");
    return Before(authority, ":");
}

// 127.0.0.0/8, written as four numbers.
bool IsLoopbackIPv4(std::string_view host) {
    return host.starts_with("127.") && std::ranges::count(host, '.') == 3 &&
           host.find_first_not_of("0123456789.") == nowhere && host.find("..") == nowhere && !host.ends_with('.');
}

}  // namespace

std::optional<std::string_view> DeepHash(std::string_view link) {
    if (link.find("?link") == nowhere) return std::nullopt;
    for (int skipped = 0; skipped < slashesBeforeDeepHash; ++skipped) {
        const std::size_t slash = link.find('/');
        if (slash == nowhere) return std::nullopt;
        link.remove_prefix(slash + 1);
    }
    return Before(link, "/?");
}

std::optional<std::string_view> DynamicHash(std::string_view link) {
    constexpr std::string_view afterScheme = "://";
    // The query goes first, as it may hold slashes of its own.
    link = Before(link, "?#");
    const std::size_t schemeLength = link.find(afterScheme);
    if (schemeLength == nowhere || schemeLength == 0) return std::nullopt;
    link.remove_prefix(schemeLength + afterScheme.size());
    const std::size_t slash = link.rfind('/');
    return slash == nowhere ? std::nullopt : std::optional(link.substr(slash + 1));
}

bool IsHash(std::string_view text) {
    return !text.empty() && text.size() <= longestHash && text.find_first_not_of(hashLetters) == nowhere;
}

bool IsOnThisComputer(std::string_view link) {
    // Host names ignore case. A link without a scheme has an empty host and counts as not local.
    const std::string host = PlexaGames::ToLower(HostOf(link));
    return host == "localhost" || host == "::1" || IsLoopbackIPv4(host);
}

void Open(const std::string& link) {
    using enum Engine::Links::Kind;
    // The form alone decides, even if the hash is not valid; whatever is not deep goes to the
    // dynamic receiver.
    Engine::Links::Deliver(DeepHash(link) ? Deep : Dynamic, link);
}

}  // namespace Corvane::LevelLink
