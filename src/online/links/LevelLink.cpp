#include "online/links/LevelLink.h"

#include "engine/platform/Links.h"

namespace Corvane::LevelLink {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr int slashesBeforeDeepHash = 6;
constexpr std::size_t longestHash = 64;
constexpr std::string_view hashLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

std::string_view Before(std::string_view text, std::string_view stops) {
    return text.substr(0, text.find_first_of(stops));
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

void Open(const std::string& link) {
    using enum Engine::Links::Kind;
    Engine::Links::Deliver(DeepHash(link) ? Deep : Dynamic, link);
}

}  // namespace Corvane::LevelLink
