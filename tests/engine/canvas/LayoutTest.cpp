/*
 * Checks screen positions, text fitting and animator states by running a headless engine frame by
 * frame. The canvas tests build elements under screen and read them back through Area, which lets
 * the layout catch up with the latest change before it measures. The text test works on a
 * TextBlock directly and needs no frames.
 */
#include "engine/canvas/text/Utf8.h"
#include "engine/motion/Animator.h"
#include "support/TouchScreen.h"

#include <gmock/gmock.h>

namespace Corvane::Content {
namespace {

struct LayoutTest : testing::Test, TouchScreen {
    Rect Area(const Ui& element) {
        run.Frames();
        return Engine::EventSystem::ScreenRectOf(element.GetRect());
    }
};

TEST_F(LayoutTest, AnchoredElementsFollowTheWindow) {
    const Ui corner = screen.Child("Corner").Size(100, 50).Corner(Anchor::topRight, 10);
    const Ui bar = screen.Child("Bar").Edge(Anchor::bottom, 40, 10);
    EXPECT_EQ(Area(corner), (Rect{{890, 440}, {990, 490}}));
    run.host.screenSize = {1500, 1000};
    // The first check implies a 1000 x 500 window. The scale is now 1000 / 500 = 2 by height, not
    // 1.5 by width, so the corner measures 200 x 100 and its margin 20.
    EXPECT_EQ(Area(corner), (Rect{{1280, 880}, {1480, 980}}));
    EXPECT_EQ(Area(bar), (Rect{{20, 20}, {1480, 100}}));
}

TEST_F(LayoutTest, RowSharesItsRoomAgainWhenAChildGoes) {
    const Ui row = screen.Row("Row", 10).Size(400, 50);
    const Ui fixed = row.Child("Fixed").Size(80, 20);
    const Ui one = row.Child("One").Grow(), three = row.Child("Three").Grow(3);
    // Of the 400, the fixed 80 and two gaps of 10 leave 300, shared 1 : 3 as 75 and 225.
    EXPECT_EQ(Area(one).Size().x, 75);
    EXPECT_EQ(Area(three).max.x, 700);
    fixed.Hidden();
    EXPECT_EQ(Area(one).min.x, 300);
    // The hidden child gives up its gap too: 390 * 3 / 4 = 292.5.
    EXPECT_EQ(Area(three).Size().x, 292.5f);
}

TEST_F(LayoutTest, CardGrowsWithItsWrappedTextAndALabelShrinks) {
    const Ui card = screen.Card("Card").Centered().Width(248).Column(0);
    Text& label = card.Title("Label", "A title that is far too long").Get<Text>();
    Text& paragraph = card.Paragraph("Paragraph", "Short").Get<Text>();
    const float before = Area(card).Size().y;
    paragraph.SetText("This one needs more than one line, but fewer than three.");
    EXPECT_NEAR(Area(card).Size().y - before, 40, 20.01f);
    EXPECT_EQ(paragraph.ShownSize(), theme.textSize);
    EXPECT_LE(paragraph.Extent().x, 200);
    EXPECT_THAT(label.Extent().x, testing::AllOf(testing::Gt(185), testing::Le(200.1f)));
}

TEST(TextTest, TagsAreReadOnlyWhenAllowedAndBrokenBytesBecomeMarks) {
    const auto letters = [](std::string_view text, bool tags) {
        TextBlock block;
        block.SetText(text, false, tags);
        // Without a width limit the text stays on one line, so front() holds the whole of it.
        block.Wrap(infinity);
        std::u32string shown;
        for (const auto& letter : block.LettersOf(block.Lines().front())) shown += letter.character;
        return shown;
    };
    EXPECT_EQ(letters("<b>ø</b><color=#FF0000>1<2</color><x>", true), U"ø1<2<x>");
    EXPECT_EQ(letters("<b>a", false), U"<b>a");
    // A broken sequence becomes a single mark: C0 80, ED A0 80, FF and the cut-off E2 82 give
    // four, while C3 leaves the bracket after it intact.
    EXPECT_EQ(letters("\xC3(\xC0\x80\xED\xA0\x80\xFF\xE2\x82", true), U"\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST_F(LayoutTest, AnimatorUsesATriggerOnceAndFollowsABoolean) {
    int entries = 0;
    auto& animator = input.AddComponent<Animator>(AnimatorController{
        .states = {{.name = "Idle"},
                   {.name = "Jump", .seconds = 0.5f, .next = "Idle", .onEnter = [&](Animator&) { ++entries; }},
                   {.name = "Up"}},
        .transitions = {{"Jump", "Jump"}, {"Up", "Up", "Idle"}, {"Up", "Idle", "Up", false}}});
    animator.SetTrigger("Jump");
    animator.SetBool("Up", true);
    // At 0.4 s the jump of 0.5 s still holds. By 0.8 s it has gone on to Idle, from where the
    // boolean, still set, leads to Up.
    run.Wait(0.4);
    EXPECT_EQ(animator.StateName(), "Jump");
    run.Wait(0.4);
    EXPECT_EQ(animator.StateName(), "Up");
    animator.SetBool("Up", false);
    run.Frames();
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace Corvane::Content
