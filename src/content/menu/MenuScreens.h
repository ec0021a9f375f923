#pragma once

#include "content/kit/Ui.h"

namespace Corvane {
class SplashPanel;
}

// The game's front door. Each function adds its own to "UI/ScreenSpace".
namespace Corvane::Content {

// What lies over the level map, with the splash that leads to it.
void BuildNodeMapPanel(SceneObject& screenSpace);
// The same as a list of levels, for a game without the map.
void BuildGridMenu(SceneObject& screenSpace);
void BuildPrivacyPanel(SceneObject& screenSpace);
void BuildLanguagePanel(SceneObject& screenSpace);

// What these screens share.
SplashPanel& BuildSplash(SceneObject& screenSpace, Ui menu);
// A valley at dusk, over the whole of its parent.
void AddDusk(Ui parent);
// "Stars" with its "Count", and "Tools" with "Highscore", "Achievements", "Sound" and "Language".
void AddMenuBar(Ui menu);

}  // namespace Corvane::Content
