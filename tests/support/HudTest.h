#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "level/events/EventCardEvent.h"
#include "messages/GuidanceMessages.h"
#include "messages/InputMessages.h"
#include "messages/UIMessages.h"
#include "play/script/LevelPlay.h"
#include "play/script/Script.h"
#include "support/BoardTest.h"

namespace Corvane::Testing {

// The real game past its front door, and ways to read its screen.
class HudTest : public BoardTest {
protected:
    static constexpr Point plant{5, 8}, tower{6, 8}, house{7, 8};

    HudTest() {
        game.Start();
        log.problems.clear();
    }

    // A plant, one wooden pole and a house, with a tower of each smaller size in stock.
    static TestLevel Hamlet(float production, float demand) {
        TestLevel board = TestLevel().Plant(plant, production).House(house, demand).Line(plant, house);
        board.level->levelData.showOpinions = false;
        board.level->FindCurrency(CurrencyType::TRANSMISSION_TOWER_SMALL)->SetAmount(1);
        board.level->FindCurrency(CurrencyType::TRANSMISSION_TOWER_MEDIUM)->SetAmount(1);
        return board;
    }

    // Without an icon it tells of a breakdown.
    static TimeLineEntry& AddCard(const TestLevel& board, float percent, std::string icon) {
        const auto card = std::make_shared<EventCardEvent>();
        card->localizedTitle = 5000;
        card->localizedText = 5001;
        card->iconRef = std::move(icon);
        TimeLineEntry& entry = *board.level->timeLine.TimeLineEntries().emplace_back(std::make_shared<TimeLineEntry>());
        entry.time = percent;
        entry.AddEvent(card);
        return entry;
    }

    void Do(const std::string& script) { Play::RunScriptText(game, script); }
    void Select(Point cell) {
        Messenger::Dispatch(CSelectEntity{&At(cell)});
        game.Wait(0.4);
    }

    static SceneObject& Element(const std::string& path) {
        SceneObject* object = Scenes::FindIncludingInactive(path);
        if (!object) throw Play::PlayFailure(path + " is not there");
        return *object;
    }
    static bool IsShown(const SceneObject& object) {
        const auto* canvas = object.GetComponentInParent<Canvas>();
        return object.ActiveInHierarchy() && canvas && canvas->IsShown();
    }
    static bool IsShown(const std::string& path) { return IsShown(Element(path)); }

    // What the player reads in an element, run together.
    static std::string Reading(const SceneObject& object) {
        std::string reading;
        for (const Text* text : object.GetComponentsInChildren<Text>()) {
            if (IsShown(text->Object())) reading += text->GetText();
        }
        return reading;
    }
    static std::string Reading(const std::string& path) { return Reading(Element(path)); }
};

}  // namespace Corvane::Testing
