/*
 * Builds the text that precedes a log message, "Namespace.Type.Method", from the compiler's
 * spelling of a function, and holds the sinks that messages go to. Prefix cuts the spelling down
 * to its qualified name, splits that into scopes, shortens template arguments and joins the parts
 * again. The helpers pass views into one string that Prefix owns, so none of their results may
 * outlive it.
 */
#include "framework/D.h"

#include <algorithm>
#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "framework/TextUtil.h"

namespace PlexaGames {
namespace {

constexpr auto npos = std::string_view::npos;

// Splits at a separator, except inside template arguments.
std::vector<std::string_view> SplitOutsideBrackets(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // With "::" as separator, "Pool<A::B>::Get" gives "Pool<A::B>" and "Get": the inner
        // separator is met at depth 1 and skipped.
        depth += (text[at] == '<') - (text[at] == '>');
        if (depth != 0 || !text.substr(at).starts_with(separator)) continue;
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // Added even when it is empty, so the result has at least one part and callers may use back()
    // unchecked.
    parts.push_back(text.substr(start));
    return parts;
}

// Drops the result type and the parameters. A lambda goes by the function it is written in.
std::string_view QualifiedName(std::string_view function) {
    std::size_t end = 0;
    // Stops at the first parenthesis outside template arguments, which is also what cuts off a
    // lambda's own part behind its function.
    for (int depth = 0; end < function.size() && (depth > 0 || function[end] != '('); ++end) {
        depth += (function[end] == '<') - (function[end] == '>');
    }
    const std::string_view name = SplitOutsideBrackets(function.substr(0, end), " ").back();
    // A pointer or reference result may leave its sign on the name: "int *Sim::Find" splits to
    // "*Sim::Find" and becomes "Sim::Find".
    return name.substr(std::min(name.find_first_not_of("*&"), name.size()));
}

// `bindings` is the tail of a template's name: " [with TKey = Corvane::EntityType; T = int]".
std::string_view BoundType(std::string_view parameter, std::string_view bindings) {
    // The leading space keeps "T" from matching the end of a longer parameter name such as "KeyT".
    const std::string marker = fmt::format(" {} = ", parameter);
    const std::size_t at = bindings.find(marker);
    if (at == npos) return parameter;
    bindings.remove_prefix(at + marker.size());
    return bindings.substr(0, bindings.find_first_of(";]"));
}

// "Pool<TKey, T>" with the bindings " [with TKey = Corvane::EntityType; T = int]" becomes
// "Pool<EntityType, int>". An argument without a binding keeps its own name, likewise cut to its
// last part.
std::string WithShortArguments(std::string_view scope, std::string_view bindings) {
    const std::size_t open = scope.find('<');
    if (open == npos || !scope.ends_with('>')) return std::string(scope);
    std::string arguments;
    for (std::string_view argument : SplitOutsideBrackets(scope.substr(open + 1, scope.size() - open - 2), ", ")) {
        if (!arguments.empty()) arguments += ", ";
        arguments += SplitOutsideBrackets(BoundType(argument, bindings), "::").back();
    }
    return fmt::format("{}<{}>", scope.substr(0, open), arguments);
}

// The compiler does not say which scopes are classes. These are the namespaces that stand directly before a class.
bool IsNamespace(std::string_view scope) {
    constexpr std::string_view namespaces[] = {
        "Behaviours", "Content", "Data",       "Entities",    "EventSystem", "EventTriggers",
        "Events",     "Hacks",   "Interfaces", "InputSystem", "Managers",    "NodeMenu",
        "Scripts",    "Serve",   "Sim",        "UI",          "Utils"};
    return std::ranges::find(namespaces, scope) != std::end(namespaces);
}

// The sinks are replaceable functions; these defaults ignore the context pointer.
D::Sink PlatformSink(Engine::LogLevel level) {
    return [level](const std::string& message, const void*) { Engine::Log::Write(level, message); };
}

}  // namespace

D::Sink D::DebugLog = PlatformSink(Engine::LogLevel::Info);
D::Sink D::DebugLogWarning = PlatformSink(Engine::LogLevel::Warning);
D::Sink D::DebugLogError = PlatformSink(Engine::LogLevel::Error);

std::string D::Prefix(std::string_view function) {
    const std::string plain = ReplaceAll(ReplaceAll(function, "{anonymous}::", ""), "(anonymous namespace)::", "");
    // Without a bindings tail rfind gives npos, which min turns into the end of the text and thus
    // an empty view.
    const std::string_view bindings = std::string_view(plain).substr(std::min(plain.rfind(" ["), plain.size()));
    std::vector<std::string_view> scopes = SplitOutsideBrackets(QualifiedName(plain), "::");
    std::string_view method = scopes.back();
    scopes.pop_back();
    // A constructor repeats its class's name, compared here without template arguments, so
    // "Pool<T>::Pool" is recognised too.
    if (!scopes.empty() && method == scopes.back().substr(0, scopes.back().find('<'))) method = "ctor";

    std::string prefix;
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        // A '+' joins a class to the type nested in it:
        // Corvane::Managers::EntityManager::Pool::Get becomes
        // "Corvane.Managers.EntityManager+Pool.Get". The first scope and the last before the
        // method are followed by a dot.
        const bool holdsNestedType = i > 0 && i + 1 < scopes.size() && !IsNamespace(scopes[i]);
        prefix += WithShortArguments(scopes[i], bindings) + (holdsNestedType ? '+' : '.');
    }
    return prefix.append(method);
}

std::string D::Red(std::string_view text) {
    return fmt::format("<color=red>{}</color>", text);
}

std::string D::Orange(std::string_view text) {
    return fmt::format("<color=orange>{}</color>", text);
}

std::string D::Green(std::string_view text) {
    return fmt::format("<color=green>{}</color>", text);
}

// Kept apart from the double overload because widening first would print 0.1f with the digits of
// its rounding error.
std::string NumberText(float number) {
    return fmt::format("{}", number);
}

std::string NumberText(double number) {
    return fmt::format("{}", number);
}

}  // namespace PlexaGames
