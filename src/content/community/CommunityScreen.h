#pragma once

#include "content/kit/Ui.h"

namespace Corvane {
class UploadLevelButton;
}

namespace Corvane::Content {

// Adds the screen of community levels to "UI/ScreenSpace".
void BuildCommunityPanel(SceneObject& screenSpace);
// Fills a column of the game-over card with what follows a won play-test.
UploadLevelButton& AddUploadBlock(Ui column);

}  // namespace Corvane::Content
