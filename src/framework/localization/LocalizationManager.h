#pragma once

namespace Corvane::Managers {

// Sets up the game's texts at start: loads the stored language, or else the device's, or else English.
class LocalizationManager {
public:
    // Texts below this id are the names of sprites.
    static constexpr int firstTextId = 1000;

    // Made by the first call of a run.
    static LocalizationManager& Create();

    LocalizationManager();

private:
    static void LoadDefaultLanguage();
};

}  // namespace Corvane::Managers
