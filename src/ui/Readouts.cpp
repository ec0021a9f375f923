/*
 * Formats times, grouped numbers and level numbers as text, and splits a plant's output over three
 * text fields.
 */
#include "ui/Readouts.h"

#include "engine/canvas/Text.h"
#include "level/save/LevelHelper.h"

#include <fmt/core.h>

namespace Corvane {

std::string Readouts::Clock(float seconds) {
    // Fractions are dropped and negative times read as zero: 75.9 gives "01:15", -3 gives "00:00".
    const int whole = std::max(FloorToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string Readouts::ShortClock(float seconds) {
    constexpr float longest = 100 * 60 - 1;
    return Clock(std::min(seconds, longest));
}

std::string Readouts::Grouped(double number, char separator) {
    constexpr int groupSize = 3;
    const int whole = RoundToInt(number);
    std::string text = std::to_string(whole);
    // The sign is no digit, so -123 stays "-123" and does not become "- 123".
    const int firstDigit = whole < 0 ? 1 : 0;
    for (int at = int(text.size()) - groupSize; at > firstDigit; at -= groupSize) text.insert(at, 1, separator);
    return text;
}

std::string Readouts::LevelNumber(std::string_view fileName) {
    if (LevelHelper::GetNumber(fileName) < 0) return {};
    return fmt::format("{} - {}", LevelHelper::GetWorld(fileName), LevelHelper::GetNumber(fileName));
}

void OutputFigure::Show(float tens) {
    // Rounding comes before the choice of layout, so 9.96 becomes 100 tenths and reads "10" alone.
    const int tenths = std::max(FloorToInt(tens * 10 + 0.5f), 0);
    // Texts are touched only when the figure changes. The initial -1 equals no clamped value, so
    // the first call gets through.
    if (std::exchange(shownTenths, tenths) == tenths) return;

    const bool zero = tenths == 0;
    const bool standsAlone = (zero && !zeroAsDigit) || tenths >= 100;
    noDecimalValueText->Object().SetActive(standsAlone);
    mainValueText->Object().SetActive(!standsAlone);
    decimalValueText->Object().SetActive(!standsAlone && !zero);
    (standsAlone ? noDecimalValueText : mainValueText)->SetText(std::to_string(tenths / 10));
    decimalValueText->SetText("," + std::to_string(tenths % 10));
}

}  // namespace Corvane
