#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Owner.h"
#include "messages/Forward.h"

#include <string>

namespace Corvane {

// How the interface writes its numbers.
namespace Readouts {

// "01:15", and "100:05" after a hundred minutes.
std::string Clock(float seconds);
// The same in five characters, as the HUD's clock has room for: it stops at "99:59".
std::string ShortClock(float seconds);
// Rounded to a whole number, with the separator between groups of three digits: "12 345".
std::string Grouped(double number, char separator);
// "1 - 7" for the file name "01_07_utfall".
std::string LevelNumber(std::string_view fileName);

}  // namespace Readouts

// A plant's output in tens, as the wheel and the badge over the plant show it: a large digit and a small decimal.
struct OutputFigure {
    // 7.3 reads "7" and ",3". Nothing, and ten or more, stand alone without a decimal.
    void Show(float tens);

    Ref<Text> mainValueText;
    Ref<Text> decimalValueText;
    Ref<Text> noDecimalValueText;
    // The wheel writes nothing as its large digit, in the place where its figures stand; the badge centres it.
    bool zeroAsDigit = false;

private:
    int shownTenths = -1;
};

}  // namespace Corvane
