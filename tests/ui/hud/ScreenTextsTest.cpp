/*
 * Walks a game through a run of screens and judges the texts that show on each. Tour calls the
 * screens up in a fixed order and hands control to a visitor at each stop, which gathers the texts
 * through VisibleTexts and measures them or collects their words. Tour sets neither screen size
 * nor language, so a test does that first. The test of names and hints takes no tour: it writes
 * each line straight into two texts of one board.
 */
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Screen.h"
#include "framework/localization/Loc.h"
#include "level/LevelManager.h"
#include "support/HudTest.h"

#include <fmt/core.h>

#include <set>

namespace Corvane::Testing {
namespace {

class ScreenTexts : public HudTest {
protected:
    using Visit = std::function<void(const char* screen)>;

    // Brings up every screen of a level in play, each at its fullest.
    void Tour(const Visit& visit) {
        // The wait comes before the visit, so a screen is judged after that much game time, not in
        // the frame of the message that called it up.
        const auto look = [&](const char* screen, double seconds = 0.6) {
            game.Wait(seconds);
            visit(screen);
        };
        game.Load("01_01_grunnleggende");
        look("intro");
        Do("play\n back");
        look("pause");
        Messenger::Dispatch(NGameOver{.stars = 2, .score = 1000000, .time = 4210});
        look("result", 1.2);

        Begin(BusyBoard());
        Select(plant);
        look("wheel", 2.5);
        Select(spare);
        look("switch");
        Select(tower);
        look("locked");
        Select(stump);
        look("tower");
        Select(house);
        look("house");
        // The card is the latest one recorded, so the board must bring at least one: back() on an
        // empty list is undefined.
        Messenger::Dispatch(CTriggerEventcard{cards.back().evt, cards.back().entry});
        look("card", 1.6);
        Messenger::Dispatch(CCloseEventCard{});
        Messenger::Dispatch(NGameOver{});
        look("vote", 1.2);

        // The same empty NGameOver as at the vote, but on a level loaded through the editor's
        // entrance, so it is a stop of its own.
        game.Modules().level->LoadLevelFromEditor(BusyBoard().Text(), true);
        Messenger::Dispatch(NGameOver{});
        look("playtest");
        Dialogs::StartActivityIndicator();
        look("busy");
        Dialogs::StopActivityIndicator();
        LevelManager::ReturnToMenu();
        Messenger::Dispatch(COpenModalWindow{Loc::Get(1024), Loc::Get(1025), Loc::Get(1026), true, {}, {}, true});
        look("dialog");
        Do("tap-ui ModalWindow/Card/Buttons/Cancel");
    }

    // The plant at spare, which the user cannot set, is what the tour looks at as the switch, and
    // the locked tower is its locked stop. The cast to a reference throws if spare holds no
    // producer.
    static TestLevel BusyBoard() {
        TestLevel board = Hamlet(10, 25).Plant(spare, 45).House({7, 11}, 5).Line(spare, {7, 11}).Line(house, stump);
        board.At(tower)->SetLocked(true);
        dynamic_cast<ProducerDefinition&>(*board.At(spare)).SetUserEditable(false);
        for (Currency& stock : board.level->levelData.currencies) stock.SetAmount(12);
        AddCard(board, 4, "EventSun");
        AddCard(board, 50, "");
        return board;
    }

    // Under a mask a text counts only while its centre lies within the mask's rectangle, so a line
    // partly scrolled out is still judged as long as its middle is in view.
    static std::vector<Text*> VisibleTexts() {
        auto texts = Element("UI/ScreenSpace").GetComponentsInChildren<Text>();
        std::erase_if(texts, [](const Text* text) {
            const auto* mask = text->Object().GetComponentInParent<RectMask>();
            const bool clipped =
                mask && !EventSystem::ScreenRectOf(mask->GetRect()).Contains(text->GetRect().WorldCenter());
            return clipped || !IsShown(text->Object()) || text->GetText().empty();
        });
        return texts;
    }

    static constexpr float smallestLegible = 12;
    static constexpr Point spare{5, 11}, stump{9, 8};
    const std::vector<CAddTimelineEventcard>& cards = Record<CAddTimelineEventcard>();
};

// With TOVARA_PICTURES set to a folder, it also saves what it looks at.
TEST_F(ScreenTexts, FitTheirPlaceInEveryLanguageAndShape) {
    const char* pictures = std::getenv("TOVARA_PICTURES");
    for (const auto& size : {glm::ivec2{1280, 720}, {1024, 768}, {2560, 1080}}) {
        game.Host().screenSize = size;
        for (const LanguageDefinition& language : Loc::GetLanguages()) {
            Loc::Load(language.language);
            Tour([&](const char* screen) {
                const std::string name = fmt::format("{}-{}-{}", size.x, EnumName(language.language), screen);
                if (pictures) game.Screenshot(fmt::format("{}/{}.png", pictures, name));
                for (Text* text : VisibleTexts()) {
                    SCOPED_TRACE(name + " " + text->Object().Path() + ": " + text->GetText());
                    // Positive where the words need more room than they have: 210 by 20 in a box
                    // of 200 by 30 gives 10 and -10, and the larger of the two fails.
                    const Vec2 spill = text->Extent() - text->GetRect().Size();
                    EXPECT_LE(std::max(spill.x, spill.y), 1);
                    EXPECT_GE(text->ShownSize(), smallestLegible);
                    const Rect place = EventSystem::ScreenRectOf(text->GetRect());
                    EXPECT_EQ(glm::clamp(place.min, {}, Screen::Size()), place.min);
                    EXPECT_EQ(glm::clamp(place.max, {}, Screen::Size()), place.max);
                }
            });
        }
    }
}

TEST_F(ScreenTexts, EveryEntitysNameAndEveryHintFits) {
    game.Host().screenSize = {1024, 768};
    Begin(Hamlet(5, 25));
    Select(house);
    Text& name = *Element("HouseInfoPanel/Preview/Card/Title").GetComponent<Text>();
    Text& hint = *Element("DefaultPanel/Hint/Text").GetComponent<Text>();
    const auto placeOf = [](const char* path) { return EventSystem::ScreenRectOf(RectTransform::Of(Element(path))); };
    for (const LanguageDefinition& language : Loc::GetLanguages()) {
        Loc::Load(language.language);
        for (int id = 2100; id <= 2112; ++id) {
            name.SetText(Loc::Get(id));
            EXPECT_GE(name.ShownSize(), smallestLegible) << name.GetText();
        }
        for (int id = 2011; id <= 2016; ++id) {
            hint.SetText(Loc::Get(id));
            // The place is read with no frame in between, so the layout is updated by hand;
            // otherwise the rectangle could still be that of the hint before.
            Canvas::UpdateLayouts();
            EXPECT_GT(placeOf("DefaultPanel/Hint").min.x, placeOf("DefaultPanel/TimeScore").max.x) << hint.GetText();
        }
    }
}

TEST_F(ScreenTexts, AllChangeWithTheLanguage) {
    // Only texts with a small letter from a to y count, so bare figures, which can read alike in
    // both languages, do not turn up as unchanged. The set is also sorted, as set_intersection
    // needs.
    const auto wordsIn = [this](const char* language) {
        Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU_LANGUAGE});
        game.Wait(0.5);
        game.TapUi(language);
        std::set<std::string> words;
        Tour([&](const char*) {
            for (const Text* text : VisibleTexts()) {
                if (std::ranges::any_of(text->GetText(), [](char c) { return c >= 'a' && c <= 'y'; }))
                    words.insert(text->GetText());
            }
        });
        return words;
    };
    const std::set<std::string> english = wordsIn("English"), spanish = wordsIn("Spanish");
    std::vector<std::string> unchanged;
    std::ranges::set_intersection(english, spanish, std::back_inserter(unchanged));
    // Had the tour met hardly any texts, the comparison below would prove little.
    EXPECT_GT(english.size(), 40u);
    EXPECT_THAT(unchanged, testing::ElementsAre("Editor"));
}

}  // namespace
}  // namespace Corvane::Testing
