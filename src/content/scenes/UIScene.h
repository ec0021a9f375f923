#pragma once

namespace Corvane::Content {

// Registers "UI": every screen of the game, as the children of "UI/ScreenSpace".
void RegisterUIScene();

}  // namespace Corvane::Content
