/*
 * Small, stateless string helpers; those that return views copy nothing, so the text passed in
 * must outlive the result.
 */
#include "framework/TextUtil.h"

namespace PlexaGames {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match everywhere without advancing, so it leaves the text unchanged.
    // Inserted text is not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is a part as well, so "a," gives "a" and "", and an empty text gives one empty
    // part.
    parts.push_back(text);
    return parts;
}

std::string_view FileNameWithoutExtension(std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::string_view ShortTypeName(std::string_view qualifiedName) {
    // Searching back from the first '<' skips colons in template arguments: "std::vector<A::B>"
    // gives "vector<A::B>".
    return qualifiedName.substr(qualifiedName.rfind(':', qualifiedName.find('<')) + 1);
}

}  // namespace PlexaGames
