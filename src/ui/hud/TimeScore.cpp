/*
 * Listens for NScoreUpdated and writes time, stars and score into the HUD, skipping updates that
 * fall within the second already shown.
 */
#include "ui/hud/TimeScore.h"

#include "engine/canvas/Text.h"
#include "framework/D.h"
#include "level/ScoreManager.h"
#include "ui/Readouts.h"

namespace Corvane {

void TimeScore::OnStart() {
    if (score) score->Object().SetActive(false);
    stars.Show(ScoreManager::MaxStars());
    clock->SetText(Readouts::ShortClock(0));
    Messenger::AddListener(this, &TimeScore::OnScoreUpdated);
}

void TimeScore::OnScoreUpdated(const NScoreUpdated& msg) {
    const int second = FloorToInt(msg.time);
    // The stored second starts at -1, so an update at time 0 still gets through.
    if (std::exchange(previousSecond, second) == second) return;

    clock->SetText(Readouts::ShortClock(msg.time));
    stars.Show(msg.stars);
    if (score && score->Object().ActiveSelf()) {
        // Rounding comes before the split so that it carries: 9.96 becomes 100 tenths and reads
        // 10.0.
        const int tenths = RoundToInt(msg.score * 10.0);
        const int whole = tenths / 10;
        score->SetText(Readouts::Grouped(whole, ',') + "." + std::to_string(std::abs(tenths % 10)));
    }
}

void ScoreDisplay::OnStart() {
    Messenger::AddListener<NScoreUpdated>(this,
                                          [this](const auto& msg) { scoreLabel->SetText(NumberText(msg.score)); });
}

}  // namespace Corvane
