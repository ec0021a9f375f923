/*
 * Follows an event card from its marker on the progress bar to the big card and back, and checks
 * how it holds the clock. BeginWithCard must run before Open, which triggers the card that the
 * level announced last; Close then starts the flight that ends the card.
 */
#include "support/HudTest.h"

namespace Corvane::Testing {
namespace {

class EventCard : public HudTest {
protected:
    void BeginWithCard(const char* icon, bool repeat = false) {
        const TestLevel board = Hamlet(20, 20);
        AddCard(board, 50, icon).repeat = repeat;
        Begin(board);
    }
    void Open() {
        Messenger::Dispatch(CTriggerEventcard{announced.back().evt, announced.back().entry});
        game.Frames(10);
    }
    static void Close() { Messenger::Dispatch(CCloseEventCard{}); }

    const std::vector<CAddTimelineEventcard>& announced = Record<CAddTimelineEventcard>();
    const std::vector<NEventCardClosed>& closed = Record<NEventCardClosed>();
};

TEST_F(EventCard, ComesOutOfItsMarkerAndOnlyARepeatingOneGoesBack) {
    for (const bool repeat : {false, true}) {
        BeginWithCard("EventSun", repeat);
        const SceneObject& marker = Element("MiniCards/MiniCard");
        // A card at 50 has its marker at half of the 1280 pixels, less 12.
        EXPECT_NEAR(marker.Position().x, 640 - 12, 0.1);
        EXPECT_NEAR(marker.Position().y, 720, 0.1);

        Open();
        EXPECT_FALSE(IsShown(marker));
        Close();
        // A second close during the flight must not count: two rounds leave two closings in the
        // record.
        Close();
        // The flight takes about a second, and the clock stands still until it is over.
        game.Wait(0.9);
        EXPECT_TRUE(PlexaTime::paused());
        game.Wait(0.2);
        EXPECT_FALSE(PlexaTime::paused() || IsShown("BigCard"));
        EXPECT_EQ(IsShown(marker), repeat);
    }
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(EventCard, OneThatTellsOfABreakdownLeadsTheCameraThere) {
    BeginWithCard("");
    const auto& trips = Record<CZoomToCoord>();
    Break(tower);
    Open();
    Close();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0].coord, tower);

    Messenger::Dispatch(CTriggerEventcard{std::make_shared<EventCardEvent>()});
    EXPECT_THAT(log.problems, testing::HasSubstr("Triggering a card that was not inited"));
}

TEST_F(EventCard, OneInFlightEndsWithItsLevel) {
    BeginWithCard("EventSun", true);
    Open();
    Close();
    ASSERT_TRUE(game.LoadText(Hamlet(20, 20).Text()));
    game.Wait(2);
    EXPECT_TRUE(PlexaTime::paused());
    // The old level's card must neither report its end nor set the new level's clock going.
    EXPECT_TRUE(closed.empty());
    EXPECT_FALSE(IsShown("BigCard"));
}

TEST_F(EventCard, TheClockWaitsForBothItAndThePauseCard) {
    BeginWithCard("EventSun");
    Open();
    Do("back\n tap-ui PausePanel/Card/Continue\n expect paused == true");
    Close();
    // Now the event card ends first, and the pause card alone keeps the clock stopped.
    Do("back\n wait 2\n expect paused == true\n tap-ui PausePanel/Card/Continue\n expect paused == false");
}

}  // namespace
}  // namespace Corvane::Testing
