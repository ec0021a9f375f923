/*
 * Cuts level names at fixed positions, two digits and a separator twice over, and turns the digit
 * parts into numbers; the separators themselves are not checked.
 */
#include "level/save/LevelHelper.h"

#include <charconv>

namespace Corvane::Helpers {

namespace {

constexpr std::size_t digits = 2;
constexpr std::size_t numberStart = digits + 1;
constexpr std::size_t nameStart = 2 * numberStart;

// Strips spaces and one plus sign, which from_chars would refuse. The whole rest must be a number:
// " 07" gives 7, while "7a", an empty text or an overflow gives -1.
int ToNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : -1;
}

}  // namespace

std::string LevelHelper::GetName(std::string_view name) {
    // "01_07_utfall" gives "utfall"; a name of exactly six characters comes back whole.
    return std::string(name.size() > nameStart ? name.substr(nameStart) : name);
}

std::string LevelHelper::GetWorldString(std::string_view name) {
    return std::string(name.substr(0, digits));
}

std::string LevelHelper::GetNumberString(std::string_view name) {
    return std::string(name.size() >= nameStart ? name.substr(numberStart, digits) : name);
}

int LevelHelper::GetWorld(std::string_view name) {
    return ToNumber(GetWorldString(name));
}

int LevelHelper::GetNumber(std::string_view name) {
    return ToNumber(GetNumberString(name));
}

}  // namespace Corvane::Helpers
