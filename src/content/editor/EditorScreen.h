#pragma once

#include "messages/Forward.h"

namespace Corvane::Content {

// Adds "LevelEditor" to "UI/ScreenSpace", and the capture camera to the scene.
void BuildEditorScreen(SceneObject& screenSpace);

}  // namespace Corvane::Content
