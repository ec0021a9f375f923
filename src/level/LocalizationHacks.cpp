/*
 * Asks for the translated name and description of a level and writes them into the level's own
 * record as they are delivered.
 */
#include "level/LocalizationHacks.h"

#include "engine/scene/PerRun.h"
#include "framework/localization/Loc.h"
#include "level/Level.h"

namespace Corvane::Hacks {

namespace {

class LevelTexts : public Owner {
public:
    explicit LevelTexts(std::shared_ptr<Level> followed) : level(std::move(followed)) {
        Loc::Get(level->levelData.localizedLevelName, this, &LevelTexts::LevelName);
        Loc::Get(level->levelData.localizedLevelDesc, this, &LevelTexts::LevelDescription);
    }

private:
    void LevelName(const std::string& text) { level->levelData.levelName = text; }
    void LevelDescription(const std::string& text) { level->levelData.levelDescription = text; }

    // Shared, so the record that the callbacks write to outlives an unload.
    std::shared_ptr<Level> level;
};

}  // namespace

void LocalizationHacks::SetLevel(std::shared_ptr<Level> level) {
    // The new follower is built first; the assignment then destroys the former one.
    PerRun<std::unique_ptr<LevelTexts>>() = std::make_unique<LevelTexts>(std::move(level));
}

}  // namespace Corvane::Hacks
