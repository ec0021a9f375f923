#pragma once

#include "messages/Forward.h"

// The screens of a level in play. Each function adds its own to "UI/ScreenSpace".
namespace Corvane::Content {

void BuildNotificationPanel(SceneObject& screenSpace);
void BuildDefaultPanel(SceneObject& screenSpace);
void BuildInfoPanels(SceneObject& screenSpace);
void BuildTutorialPanel(SceneObject& screenSpace);
void BuildEventCardWindow(SceneObject& screenSpace);
void BuildPausePanel(SceneObject& screenSpace);
void BuildGameOverPanel(SceneObject& screenSpace);
void BuildVotePanel(SceneObject& screenSpace);
void BuildModalWindow(SceneObject& screenSpace);

}  // namespace Corvane::Content
