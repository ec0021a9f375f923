/*
 * Turns the events of a touch detector into a line of words and compares it with what a stroke
 * should give. The fixture joins the detector to a simulated touch screen, and its listeners
 * append to one string in the order in which they are called. A test presses, moves and releases
 * fingers, then takes the string, which empties it for the next stroke.
 */
#include "support/TouchScreen.h"
#include "ui/input/TouchGestureDetector.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Corvane {
namespace {

struct GestureTest : testing::Test, TouchScreen {
    GestureTest() {
        auto& detector = input.AddComponent<TouchGestureDetector>();
        detector.OnFingerDown.Add([this](Vec3) { heard += "down "; });
        detector.OnFingerUp.Add([this] { heard += "up "; });
        detector.OnInputClick.Add([this](Vec3, bool twice) { heard += twice ? "double " : "tap "; });
        detector.OnDragStart.Add([this](Vec3 at) { heard += fmt::format("drag@{:.0f} ", at.x); });
        // Updates come in numbers that depend on the frames, so only the latest is kept, outside
        // the string of words.
        detector.OnDragUpdate.Add([this](Vec3 start, Vec3 now, Vec3 lead) { dragged = (now - start + lead).x; });
        detector.OnDragStop.Add([this](Vec3, Vec3 speed) { heard += fmt::format("stop:{:.0f} ", speed.x); });
        detector.OnPinchStart.Add([this](Vec3 at, float) { heard += fmt::format("pinch@{:.0f} ", at.x); });
        detector.OnPinchUpdate.Add([this](Vec3, float now, float start) { spread = now / start; });
        detector.OnPinchStop.Add([this] { heard += "unpinch "; });
        run.Frames();
    }

    std::string Hold(double seconds) {
        Press({100, 100});
        run.Wait(seconds);
        Release({100, 100});
        return Take();
    }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    float dragged = 0;
    float spread = 0;
};

TEST_F(GestureTest, TimeTellsTapsDoubleTapsAndHoldsApart) {
    // The times bracket the limits. Held for 0.3 seconds a press is still a tap, for 0.4 it is
    // nothing, and for 0.6 it is a drag that stands still. A second tap after a pause of 0.3
    // seconds makes a double, after 0.5 a new single one.
    EXPECT_EQ(Hold(0.3), "down tap up ");
    run.Wait(0.3);
    EXPECT_EQ(Hold(0.1), "down double up ");
    run.Wait(0.5);
    EXPECT_EQ(Hold(0.1), "down tap up ");
    EXPECT_EQ(Hold(0.4), "down up ");
    EXPECT_EQ(Hold(0.6), "down drag@100 stop:0 up ");
}

TEST_F(GestureTest, DragStartsLateCatchesUpAndKeepsItsSpeed) {
    // The drag is first reported at x 140, yet with the lead added the last update covers the full
    // 300 - 100 = 200.
    Slide({100, 100}, {300, 100});
    EXPECT_EQ(dragged, 200);
    Release({300, 100});
    EXPECT_EQ(Take(), "down drag@140 stop:20 up ");
}

TEST_F(GestureTest, PinchBecomesADragOfTheFingerThatStays) {
    Press({100, 100});
    // The fingers start 100 apart with their middle at 150. Moving one to 400 makes them 300
    // apart, and 300 / 100 gives the spread of 3.
    Press({200, 100}, 1);
    Move({400, 100}, 1);
    EXPECT_FLOAT_EQ(spread, 3);
    Release({100, 100});
    Release({400, 100}, 1);
    EXPECT_EQ(Take(), "down pinch@150 unpinch drag@400 stop:0 up ");
}

TEST_F(GestureTest, TouchThatBeginsOnACardIsNotSeen) {
    screen.Card("Card").Size(100, 100);
    // The stroke leaves the card, so it is the place of the press that counts. The hold afterwards
    // shows that the detector still hears other touches.
    Slide({500, 250}, {100, 250});
    Release({100, 250});
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Hold(0.1), "down tap up ");
}

}  // namespace
}  // namespace Corvane
