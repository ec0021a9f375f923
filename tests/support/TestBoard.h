#pragma once

#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/PlexaTime.h"
#include "messages/EntityMessages.h"
#include "play/script/PlaySession.h"
#include "support/LogCapture.h"
#include "support/TestLevel.h"

namespace Corvane::Testing {

// The whole game with a test's own level on the board. Derive a fixture from it.
class TestBoard {
public:
    TestBoard() { game.Start(); }

    // Loads the level and lets the game clock run until the currents have settled.
    void Load(const TestLevel& level) {
        if (!game.LoadText(level.Text())) throw Play::PlayFailure("the level is refused: " + log.problems);
        PlexaTime::Start();
        Settle();
    }

    // A change takes one frame to reach the elements, one to be analysed and one to be solved.
    void Settle() { game.Frames(4); }

    template <class T = ICircuitEntityBehaviour> T& At(Point cell) const {
        T* entity = game.Modules().entities->GetEntityOnBoardAt<T>(cell);
        if (!entity) throw Play::PlayFailure("nothing of that kind stands on " + cell.ToString());
        return *entity;
    }

    // These three do what the edit buttons would.
    void Build(EntityType type, Point cell, Point from) {
        Messenger::Dispatch(CAddEntity{.type = type, .coord = cell, .neighbour = &At(from)});
        Settle();
    }
    void Connect(Point from, Point to) {
        Messenger::Dispatch(CConnectCable{.coord = to, .mode = GenericStatus::CONNECT, .entity = &At(from)});
        Settle();
    }
    void Delete(Point cell) {
        Messenger::Dispatch(CDeleteEntity{.entity = &At(cell)});
        Settle();
    }

    void Switch(Point cell, bool on) {
        At(cell).Data().SetOn(on);
        Settle();
    }

    Support::LogCapture log;
    Play::PlaySession game;
};

}  // namespace Corvane::Testing
