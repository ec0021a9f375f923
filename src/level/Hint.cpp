/*
 * Turns the grid's condition into one line of text for the player. Translations arrive through
 * callbacks and mark the kept text as stale, so the next request rebuilds it.
 */
#include "level/Hint.h"

#include "framework/localization/Loc.h"

namespace Corvane::Managers {

namespace {
constexpr int firstHintText = 2010;
}

Hint::Hint() {
    for (std::size_t i = 0; i < hints.size(); ++i) {
        // The index is captured by value because the callback may outlive this loop. The ids must
        // follow the order of Trouble.
        Loc::Get(firstHintText + static_cast<int>(i), this, [this, i](const std::string& translation) {
            hints[i] = translation;
            stale = true;
        });
    }
}

Hint::Trouble Hint::WorstOf(const GridCondition& condition) {
    if (condition.unsuppliedHouses > 0) return condition.unsuppliedHouses == 1 ? OneHouse : Houses;
    if (condition.overloadedCables > 0) return condition.overloadedCables == 1 ? OneCable : Cables;
    if (condition.under) return condition.over ? UnderAndOver : Under;
    return condition.over ? Over : None;
}

const std::string& Hint::For(const GridCondition& condition) {
    const Trouble worst = WorstOf(condition);
    if (!stale && worst == trouble && condition.unsuppliedHouses == unsuppliedHouses) return text;
    stale = false;
    trouble = worst;
    unsuppliedHouses = condition.unsuppliedHouses;
    // Only Houses shows a count: three unsupplied houses give "3" followed by the translation.
    text = trouble == Houses ? std::to_string(unsuppliedHouses) : "";
    // None equals the array's size, so it must not be used as an index.
    if (trouble != None) text += hints[trouble];
    return text;
}

}  // namespace Corvane::Managers
