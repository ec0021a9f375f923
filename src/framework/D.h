#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/EnumNames.h"

namespace PlexaGames {

std::string NumberText(float number);
std::string NumberText(double number);

// How a value reads in the log. A class takes part by having a `ToString()` or a `Name()`.
template <class T> std::string LogText(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return "null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return "null";
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value ? &*value : nullptr; }) {
        return value ? LogText(*value) : "null";
    } else if constexpr (requires { value.Name(); }) {
        return std::string(value.Name());
    } else if constexpr (requires { value.z; }) {
        return "(" + LogText(value.x) + ", " + LogText(value.y) + ", " + LogText(value.z) + ")";
    } else if constexpr (requires { value.y; }) {
        return "(" + LogText(value.x) + ", " + LogText(value.y) + ")";
    } else {
        return std::string(Reflection::TypeName<T>());
    }
}

// The game's logger: `D::Warn("No pool for", type)` writes "Corvane.Managers.EntityManager.Spawn : No pool for WIND".
class D {
public:
    using Sink = std::function<void(const std::string& message, const void* context)>;

    // The first thing logged. It is converted in the caller, which is how the caller's name gets here unasked.
    struct First {
        template <class T>
        First(const T& value, std::source_location where = std::source_location::current())
            : text(LogText(value)), function(where.function_name()) {}

        std::string text;
        const char* function;
    };

    template <class... Rest> static void Log(First first, const Rest&... rest) { Write(DebugLog, first, rest...); }
    template <class... Rest> static void Warn(First first, const Rest&... rest) {
        Write(DebugLogWarning, first, rest...);
    }
    template <class... Rest> static void Err(First first, const Rest&... rest) { Write(DebugLogError, first, rest...); }

    static std::string Red(std::string_view text);
    static std::string Orange(std::string_view text);
    static std::string Green(std::string_view text);

    // Turns the compiler's spelling of a function into "Namespace.Type.Method".
    static std::string Prefix(std::string_view function);

    static Sink DebugLog;
    static Sink DebugLogWarning;
    static Sink DebugLogError;

private:
    template <class... Rest> static void Write(const Sink& sink, First& first, const Rest&... rest) {
        (first.text.append(" ").append(LogText(rest)), ...);
        sink(Prefix(first.function) + " : " + first.text, nullptr);
    }
};

}  // namespace PlexaGames
