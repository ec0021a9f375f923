/*
 * Drives a promotion banner and a promotion button through real taps and scene changes, then
 * checks the addresses the host was asked to open and the button's place among its siblings. Both
 * tests switch the button off and on again, since it must cope with being enabled more than once.
 */
#include "online/social/SocialButtons.h"

#include "engine/platform/Deployment.h"
#include "support/TouchScreen.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using Content::Ui;

class Promotions : public testing::Test, public TouchScreen {};

TEST_F(Promotions, EachOpensItsOwnAddressOncePerTap) {
    Deployment::Set("siblingStoreLink", "https://example.org/other-app");
    const Ui banner = screen.Box("Banner", Color::White()).At(Anchor::left).Size(100, 100).With<zubBanner>();
    const Ui button = screen.Box("Ad", Color::White()).At(Anchor::right).Size(100, 100).Pressable();
    button.Add<adButton>().link = "https://example.org/offer";
    Tap(Middle(banner));
    // Being enabled a second time must not make the next tap open the address twice.
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    Tap(Middle(button));
    EXPECT_THAT(run.host.openedUrls,
                testing::ElementsAre("https://example.org/other-app", "https://example.org/offer"));
}

TEST_F(Promotions, TheButtonTakesItsPlaceInAListThatOthersFill) {
    SceneObject& list = screen.Object().AddChild("List");
    SceneObject& button = list.AddChild("Ad");
    auto& promotion = button.AddComponent<adButton>();
    for (int row = 0; row < 6; ++row) list.AddChild("Row");
    run.Frames();
    EXPECT_EQ(button.SiblingIndex(), 4);

    // Seven children have places 0 to 6, so a wanted 20 ends at 6.
    for (const auto& [wanted, place] : {std::pair{1, 1}, {20, 6}}) {
        button.SetActive(false);
        promotion.siblingIndex = wanted;
        button.SetActive(true);
        EXPECT_EQ(button.SiblingIndex(), place);
    }
}

}  // namespace
}  // namespace Corvane
