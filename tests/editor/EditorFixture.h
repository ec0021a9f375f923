/*
 * Starts the whole game for editor tests and drives the level editor through the same calls that
 * its panel and board use. Open has to come first, since the accessors look up the live editor
 * panel and dereference it unchecked. Bring and MoveTo then act on whatever the board has
 * selected.
 */
#pragma once

#include "editor/Draft.h"
#include "editor/UIPanelEditor.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "level/LevelManager.h"
#include "messages/UIMessages.h"
#include "play/script/Script.h"
#include "simulation/Grid.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {

// The real game, for a player who has read the editor's first-use texts.
class EditorFixture : public testing::Test {
protected:
    EditorFixture() {
        game.Start();
        Settings::SetInt(EditorTutorial::basicsKey, 1);
        Settings::SetInt(EditorTutorial::settingsKey, 1);
    }

    // The draft setting is written even when empty, so that a draft left by an earlier Open cannot
    // leak in.
    void Open(const std::string& draft = {}) {
        Settings::SetString(Draft::settingsKey, draft);
        Messenger::Dispatch(COpenLevelEditor{});
        game.Wait(0.5);
    }
    void Run(const std::string& script) { Play::RunScriptText(game, script); }

    static UIPanelEditor& Editor() { return *Scenes::FindComponent<UIPanelEditor>(); }
    static BoardEditor& Hands() { return *Editor().board; }
    Level& Edited() const { return *game.Modules().level->CurrentLevel(); }

    // Puts a new entity on a cell, lifted.
    void Bring(EntityType type, Point cell) const {
        // DragNew leaves the new entity selected, which is what MoveTo moves.
        Hands().DragNew(type);
        MoveTo(cell);
        Hands().OnEndDrag();
    }
    void MoveTo(Point cell) const { Hands().MoveSelected(Edited().grid->ConvertRealCoordToWorldSpace(cell)); }

    Play::PlaySession game;
};

}  // namespace Corvane::Testing
