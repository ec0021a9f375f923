#pragma once

#include "engine/scene/Owner.h"
#include "level/GridCondition.h"

#include <array>
#include <string>

namespace Corvane::Managers {

// The line that tells the player what most needs mending. It is asked every frame, so it keeps its text until the
// trouble, the count or the language changes.
class Hint : public Owner {
public:
    Hint();

    // Empty when all is well.
    const std::string& For(const GridCondition& condition);

private:
    // In order of urgency, and of their texts.
    enum Trouble { Houses, OneHouse, OneCable, Cables, UnderAndOver, Under, Over, None };

    static Trouble WorstOf(const GridCondition& condition);

    std::array<std::string, None> hints;
    std::string text;
    Trouble trouble = None;
    int unsuppliedHouses = 0;
    bool stale = false;
};

}  // namespace Corvane::Managers
