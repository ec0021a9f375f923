/*
 * Plays a level through the session's gestures. These functions keep no state: buttons, the wheel
 * and free ground are looked up in the scene at the moment of the call, and must be open to a
 * touch there. The waiting functions build on TapAwayCard, so they tap while they wait.
 */
#include "play/script/LevelPlay.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "framework/Layers.h"

namespace Corvane::Play {
namespace {

constexpr const char* startButton = "PausePanel/Card/Start";
constexpr const char* wheelPath = "Adjuster/Scroll View";
constexpr const char* dismissButtons[] = {"EventCardWindow/CloseButton", "Textbox/Button"};

// The player's wheel or the editor's, whichever is up.
ScrollView& OpenWheel() {
    // Several may exist at once, so the one that counts is the one a touch at its middle would
    // reach.
    for (ScrollView* view : Scenes::FindComponents<ScrollView>()) {
        const SceneObject* hit = EventSystem::HitAt(EventSystem::ScreenPointOf(view->GetRect())).object;
        if (view->Object().Path().ends_with(wheelPath) && hit && hit->IsChildOf(view->Object())) return *view;
    }
    throw PlayFailure("no wheel is open");
}

bool CanPress(const PlaySession& game, const char* path) {
    const SceneObject* object = Scenes::Find(path);
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->IsUsable() && game.CanTouch(path);
}

}  // namespace

void StartLevel(PlaySession& game) {
    game.TapUi(startButton);
    // The tap has run its 30 frames by now, so a button that can still be touched means the panel
    // did not go.
    if (game.CanTouch(startButton)) throw PlayFailure("the level does not start");
}

void TurnWheel(PlaySession& game, double value) {
    constexpr double turnSeconds = 0.4;
    constexpr float slack = 2 * EventSystem::pixelDragThreshold;
    const ScrollView& wheel = OpenWheel();
    if (!wheel.Enabled()) throw PlayFailure("the wheel is locked while the game is paused");

    const RectTransform& view = wheel.GetRect();
    const float travel = (wheel.content->Size().y - view.Size().y) * view.Object().WorldScale().y;
    // NormalizedPosition runs from 1 at value 0 down to 0 at value 100. With a travel of 800,
    // going from 50 to 75 gives (0.75 - 0.5) * 800 = 200 upwards. Values outside the range are
    // clamped.
    const float way = (Clamp01(float(value) / 100) - (1 - wheel.NormalizedPosition(Vertical))) * travel;
    // A long turn starts near one end of the wheel, and so ends on the screen.
    const Vec2 from = EventSystem::ScreenPointOf(view) - Vec2{0, 0.2f * way};

    game.Press(from);
    // A finger that hardly moves makes a tap, so it first moves sideways, where the wheel does not turn.
    game.MoveTo(from + Vec2{slack, 0}, 0);
    game.MoveTo(from + Vec2{slack, way}, turnSeconds);
    game.Release();
    game.Frames(2);
}

void TapLine(PlaySession& game, Point from, Point to) {
    // From (2, 1) to (4, 0) this taps (2, 1), (3, 1), (4, 1) and (4, 0). Equal ends give a single
    // tap.
    game.TapCell(from);
    while (from != to) {
        from += from.x != to.x ? Point(from.x < to.x ? 1 : -1, 0) : Point(0, from.y < to.y ? 1 : -1);
        game.TapCell(from);
    }
}

void Deselect(PlaySession& game) {
    constexpr Vec2 spots[] = {{0.8f, 0.15f}, {0.25f, 0.15f}, {0.8f, 0.8f}, {0.25f, 0.8f}, {0.5f, 0.25f}};
    for (const Vec2& spot : spots) {
        const SceneObject* hit = EventSystem::HitAt(spot * Screen::Size()).object;
        if (hit && hit->layer == Layers::Ground) return game.Tap(spot * Screen::Size());
    }
    throw PlayFailure("there is no bare ground to tap");
}

bool TapAwayCard(PlaySession& game) {
    const auto* path = std::ranges::find_if(dismissButtons, [&](const char* each) { return CanPress(game, each); });
    if (path == std::end(dismissButtons)) return false;
    game.TapUi(*path);
    return true;
}

void WaitForCard(PlaySession& game, double seconds) {
    constexpr double leavingSeconds = 0.7;
    // The condition taps as it tests, and the frames of that tap do not count towards the time
    // limit.
    if (!game.WaitUntil([&] { return TapAwayCard(game); }, seconds)) throw PlayFailure("no card comes in time");
    game.Wait(leavingSeconds);
}

void WaitForWin(PlaySession& game, double seconds) {
    constexpr double glanceSeconds = 0.25;
    // Looks for the win in slices of 0.25 seconds and tries the cards between them. The win is
    // tested before the deadline, so a level already won passes even with zero seconds.
    const double end = Time::RealTime() + seconds;
    while (!game.WaitUntil([&] { return game.Won(); }, glanceSeconds)) {
        if (Time::RealTime() >= end) throw PlayFailure("the level is not won in time");
        TapAwayCard(game);
    }
    // The card springs up.
    game.Wait(2 * glanceSeconds);
}

}  // namespace Corvane::Play
