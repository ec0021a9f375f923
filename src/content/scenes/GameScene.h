#pragma once

namespace Corvane::Content {

// "Game", the first scene: the camera, the sun and the sky, and the boot component that makes everything else.
// "Demo" takes its place when the game is to play by itself.
void RegisterGameScene();

}  // namespace Corvane::Content
